#pragma once

#include "engine/base/curve.h"
#include "engine/render/mesh_renderer.h"

#include <array>

/// Builds a picture frame as its object's mesh: sub-mesh 0 is the moulding, and sub-mesh 1 the canvas.
class PaintingFrame : public engine::Component {
public:
    static void Describe(engine::Type<PaintingFrame>& type);

    /// The width and height are the canvas's. The curve gives the moulding's z from its inner edge to its outer.
    void Init(float width, float height, float depth, const engine::Curve& curve, float frameThickness,
              int curveSampleCount, engine::AssetRef<engine::Texture> texture);
    void Generate();
    /// Gives the canvas the painting's shape by changing its height.
    void RefreshAspectRatio();

    engine::MeshRenderer& Renderer() const { return *_meshRenderer; }

protected:
    void OnCreated() override;

private:
    using Quad = std::array<engine::Vec3, 4>;

    engine::Vec3 CornerPoint(engine::Vec2 signs, float outward) const;
    /// The moulding's, then the canvas's.
    std::vector<Quad> ListQuads() const;

    engine::Curve _curve;
    float _curveIntensity = 0.2F;
    float _width = 0;
    float _height = 0;
    float _frameThickness = 0;
    int _curveSampleCount = 10;
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::AssetRef<engine::Texture> _texture;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
};

/// The height at which a painting of this width keeps its shape.
float HeightForWidth(const engine::Texture& painting, float width);

namespace PaintingFrameFactory {

/// A new object whose frame, moulding included, has the rectangle's size.
PaintingFrame& CreatePaintingFrame(const engine::Rect& rect, float depth, const engine::Curve& curve,
                                   float frameThickness, int curveSampleCount,
                                   engine::AssetRef<engine::Texture> texture);

} // namespace PaintingFrameFactory
