/*
 * Clips ears from a list of point indices, leaving the points untouched. Triangulate puts the list
 * in counter-clockwise order with the help of Area, then walks round it, lets Snip test three
 * neighbouring corners, and drops the middle one of each ear until two remain.
 */
#include "core/geometry/simple_triangulator.h"

#include "core/foundation/vector_extensions.h"

#include <numeric>

using namespace engine;
using Brackenloft::Core::Vector2Extensions::Determinant;

std::vector<int> SimpleTriangulator::Triangulate() const
{
    std::vector<int> remaining(m_points.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    if (!(Area() > 0))
        std::reverse(remaining.begin(), remaining.end());

    std::vector<int> indices;
    // Two rounds without an ear end the walk, and each clip renews the allowance: five corners
    // allow 10 attempts, four allow 8.
    size_t triesLeft = 2 * remaining.size();
    for (size_t v = remaining.size() - 1; remaining.size() > 2;) {
        if (triesLeft-- == 0)
            return indices;
        // After the last corner in the list is clipped, v is past the end and the walk resumes at
        // 0.
        const size_t u = v < remaining.size() ? v : 0;
        v = (u + 1) % remaining.size();
        const size_t w = (v + 1) % remaining.size();
        if (Snip(u, v, w, remaining)) {
            indices.insert(indices.end(), {remaining[u], remaining[v], remaining[w]});
            remaining.erase(remaining.begin() + static_cast<ptrdiff_t>(v));
            triesLeft = 2 * remaining.size();
        }
    }
    // Turns the counter-clockwise ears clockwise: a square's 3 0 1, 1 2 3 becomes 3 2 1, 1 0 3.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

float SimpleTriangulator::Area() const
{
    float doubled = 0;
    for (size_t i = 0, before = m_points.size() - 1; i < m_points.size(); before = i++)
        doubled += Determinant(m_points[before], m_points[i]);
    return doubled / 2;
}

bool SimpleTriangulator::Snip(size_t u, size_t v, size_t w, const std::vector<int>& remaining) const
{
    const auto point = [&](size_t place) { return m_points.at(remaining.at(place)); };
    const Vec2 a = point(u);
    const Vec2 b = point(v);
    const Vec2 c = point(w);
    // Corners that bend inward or lie on a straight line are no ears.
    if (Determinant(b - a, c - a) <= 0)
        return false;
    for (size_t other = 0; other < remaining.size(); ++other)
        if (other != u && other != v && other != w && InsideTriangle(a, b, c, point(other)))
            return false;
    return true;
}

bool SimpleTriangulator::InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p)
{
    return Determinant(c - b, p - b) >= 0 && Determinant(b - a, p - a) >= 0 && Determinant(a - c, p - c) >= 0;
}
