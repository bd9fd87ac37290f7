#pragma once

#include "engine/base/shapes.h"

#include <array>

namespace engine {

class Camera;

/// How the world falls on the pixels of one drawing: a camera's, or the overlay's, whose world is the screen's pixels.
class View {
public:
    /// The overlay of a target of this size.
    explicit View(Vec2Int size);
    View(const Camera& camera, const Rect& pixels);

    /// Null for the overlay.
    const Camera* GetCamera() const { return _camera; }
    const Rect& Pixels() const { return _pixels; }
    const Mat4& WorldToClip() const { return _worldToClip; }
    Vec3 Forward() const { return _forward; }

    /// False only when none of the box is in view.
    bool Sees(const Bounds& bounds) const;
    float DepthOf(Vec3 world) const { return glm::dot(world - _position, _forward); }
    Vec2 ToPixels(Vec3 world) const;
    /// How many pixels one world unit covers at a point.
    float PixelsPerUnitAt(Vec3 world) const;

private:
    void FindPlanes();

    const Camera* _camera = nullptr;
    Rect _pixels;
    Mat4 _worldToClip;
    Vec3 _position{};
    Vec3 _forward = kForward;
    std::array<Vec4, 6> _planes{};
};

} // namespace engine
