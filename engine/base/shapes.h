#pragma once

#include "engine/base/math.h"

#include <optional>

namespace engine {

/// An upright rectangle, from its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2.0F; }
    bool Contains(Vec2 point) const;
    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{};
    Vec3 extents{};

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) / 2.0F, (max - min) / 2.0F}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0F; }
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    /// The smallest axis-aligned box round this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
    /// How far along its line the ray meets a plane (negative: behind the origin); none when it runs parallel.
    std::optional<float> DistanceToPlane(Vec3 point, Vec3 normal) const;
};

} // namespace engine
