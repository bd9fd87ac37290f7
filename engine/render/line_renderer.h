#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Whether a line shows its texture once over its whole length, or once in each world unit.
enum class LineTextureMode { Stretch, Tile };

/// Draws a ribbon through points, facing the camera. Its width is in world units whatever the object's scale.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    const std::vector<Vec3>& Positions() const { return _positions; }
    void SetPositions(std::span<const Vec3> positions) { _positions.assign(positions.begin(), positions.end()); }
    void SetPositionCount(int count) { _positions.resize(std::max(count, 0), Vec3(0)); }
    Vec3 GetPosition(int index) const { return _positions.at(index); }
    void SetPosition(int index, Vec3 position) { _positions.at(index) = position; }

    void SetLoop(bool loop) { _loop = loop; }
    void SetWidths(float start, float end);
    void SetColors(Color start, Color end);
    void SetTextureMode(LineTextureMode mode) { _textureMode = mode; }
    void SetTextureScale(Vec2 scale) { _textureScale = scale; }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    /// Fills `_path` with the distinct points in the world, and returns its length.
    float TracePath();
    Vec3 SideAt(size_t index, Vec3 viewDirection) const;

    std::vector<Vec3> _positions{Vec3(0), Vec3(0)};
    bool _useWorldSpace = true;
    bool _loop = false;
    float _startWidth = 1;
    float _endWidth = 1;
    Color _startColor = kWhite;
    Color _endColor = kWhite;
    LineTextureMode _textureMode = LineTextureMode::Stretch;
    Vec2 _textureScale{1};

    // Kept between frames for their memory.
    std::vector<Vec3> _path;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace engine
