/*
 * Supplies plane geometry and component-wise helpers for vectors. Angles are in radians and grow
 * counterclockwise from the x axis, with y pointing up.
 */
#include "core/foundation/vector_extensions.h"

#include <cmath>

using namespace engine;

namespace Brackenloft::Core::Vector2Extensions {

Vec2 AngToDir(float aRad)
{
    return {std::cos(aRad), std::sin(aRad)};
}

// The result lies between -pi and pi: (0, 1) gives half of pi, and (0, -1) gives minus half of pi.
float DirToAng(Vec2 dir)
{
    return std::atan2(dir.y, dir.x);
}

// Positive when `b` lies counterclockwise from `a`: (1, 0) and (0, 1) give 1, and swapped they
// give -1. Parallel vectors give 0.
float Determinant(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

Vec2 Rotate90CW(Vec2 v)
{
    return {v.y, -v.x};
}

Vec2 Rotate90CCW(Vec2 v)
{
    return {-v.y, v.x};
}

Vec2 Rotate(Vec2 v, float angRad)
{
    // Blends the vector with its own quarter turn, which equals the usual rotation matrix.
    return v * std::cos(angRad) + Rotate90CCW(v) * std::sin(angRad);
}

Vec2 RotateAround(Vec2 v, Vec2 pivot, float angRad)
{
    // A quarter turn of (2, 1) around (1, 1) turns the offset (1, 0) into (0, 1) and gives about
    // (1, 2).
    return pivot + Rotate(v - pivot, angRad);
}

Vec2 Abs(Vec2 v)
{
    return glm::abs(v);
}

Vec2 Floor(Vec2 v)
{
    return glm::floor(v);
}

Vec2 Ceil(Vec2 v)
{
    return glm::ceil(v);
}

// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
Vec2 Round(Vec2 v)
{
    return {std::nearbyint(v.x), std::nearbyint(v.y)};
}

float Min(Vec2 v)
{
    return std::min(v.x, v.y);
}

float Max(Vec2 v)
{
    return std::max(v.x, v.y);
}

} // namespace Brackenloft::Core::Vector2Extensions

namespace Brackenloft::Core::Vector3Extensions {

Vec3 Abs(Vec3 v)
{
    return glm::abs(v);
}

Vec3 Floor(Vec3 v)
{
    return glm::floor(v);
}

Vec3 Ceil(Vec3 v)
{
    return glm::ceil(v);
}

Vec3 Round(Vec3 v)
{
    // The two-dimensional version takes only x and y, so z is rounded here by the same rule.
    return {Vector2Extensions::Round(v), std::nearbyint(v.z)};
}

float Min(Vec3 v)
{
    return std::min({v.x, v.y, v.z});
}

float Max(Vec3 v)
{
    return std::max({v.x, v.y, v.z});
}

} // namespace Brackenloft::Core::Vector3Extensions
