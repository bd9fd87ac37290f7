#pragma once

#include "engine/base/random.h"
#include "tests/support/matchers.h"

namespace test {

/// A jagged outline round a centre, running either way. It keeps clear of a circle of a third of its radius.
inline std::vector<Vec2> RandomOutline(RandomGenerator& random, Vec2 centre, float radius)
{
    const int count = random.Range(6, 20);
    const float turn = (random.Range(0, 2) == 0 ? 2 : -2) * kPi / static_cast<float>(count);
    std::vector<Vec2> outline;
    for (int i = 0; i < count; ++i) {
        const float angle = (static_cast<float>(i) + random.Range(0.0F, 0.5F)) * turn;
        outline.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius * random.Range(0.5F, 1.0F));
    }
    return outline;
}

/// Positive for a clockwise outline.
inline double SignedArea(const std::vector<Vec2>& outline)
{
    double doubled = 0;
    for (size_t i = 0, before = outline.size() - 1; i < outline.size(); before = i++)
        doubled += (double{outline[i].x} - outline[before].x) * (double{outline[i].y} + outline[before].y);
    return doubled / 2;
}

/// The area of the triangles, each of which must face the viewer.
template <class Point>
double CoveredArea(const std::vector<Point>& points, const std::vector<int>& indices)
{
    double total = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const double area = SignedArea({points.at(indices[i]), points.at(indices[i + 1]), points.at(indices[i + 2])});
        EXPECT_GT(area, -1e-6);
        total += area;
    }
    return total;
}

} // namespace test
