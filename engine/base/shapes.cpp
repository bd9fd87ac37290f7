/*
 * Tests and grows rectangles and boxes, and finds where a ray meets a plane.
 */
#include "engine/base/shapes.h"

namespace engine {

bool Rect::Contains(Vec2 point) const
{
    // The left and bottom edges count as inside, the right and top ones do not.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const
{
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
}

void Bounds::Encapsulate(Vec3 point)
{
    *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // Absolute axes let each extent add to the reach: extents (1, 1, 0) turned 45 degrees about z
    // reach about 1.41 in x and y.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return {Vec3(matrix * Vec4(center, 1)), reach * extents};
}

std::optional<float> Ray::DistanceToPlane(Vec3 point, Vec3 normal) const
{
    const float approach = glm::dot(direction, normal);
    if (std::abs(approach) < 1e-6F)
        return std::nullopt;
    // Counted in lengths of the direction, as PointAt expects.
    return glm::dot(point - origin, normal) / approach;
}

} // namespace engine
