#include "game/world/shapes/maths_2d.h"

using namespace engine;

namespace Corvin::Geometry::Maths2D {
namespace {

/// Twice the area of the triangle, positive when it runs counter-clockwise. In doubles, so that its sign can be
/// trusted.
double Turn(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

} // namespace

bool PointInTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p)
{
    const double whole = Turn(a, b, c);
    return whole != 0 && Turn(a, b, p) * whole >= 0 && Turn(b, c, p) * whole >= 0 && Turn(c, a, p) * whole >= 0;
}

bool LineSegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    return Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0;
}

int SideOfLine(Vec2 a, Vec2 b, Vec2 c)
{
    return Turn(a, b, c) >= 0 ? 1 : -1;
}

int SideOfLine(float ax, float ay, float bx, float by, float cx, float cy)
{
    return SideOfLine({ax, ay}, {bx, by}, {cx, cy});
}

float PseudoDistanceFromPointToLine(Vec2 a, Vec2 b, Vec2 c)
{
    return static_cast<float>(std::abs(Turn(a, b, c)));
}

} // namespace Corvin::Geometry::Maths2D
