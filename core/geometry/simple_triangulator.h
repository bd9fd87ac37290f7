#pragma once

#include "engine/base/math.h"

#include <vector>

/// Cuts a polygon without holes into triangles by clipping its ears.
class SimpleTriangulator {
public:
    explicit SimpleTriangulator(std::vector<engine::Vec2> points) : m_points(std::move(points)) {}

    /// Three indices for each triangle, clockwise. For a polygon that crosses itself, those found before it got stuck.
    std::vector<int> Triangulate() const;

    /// Positive for a counter-clockwise polygon.
    float Area() const;
    /// Whether the corners at these places of `remaining` form an ear.
    bool Snip(size_t u, size_t v, size_t w, const std::vector<int>& remaining) const;
    /// For a counter-clockwise triangle. Its edges count as inside.
    static bool InsideTriangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 p);

private:
    std::vector<engine::Vec2> m_points;
};
