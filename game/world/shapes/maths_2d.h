#pragma once

#include "engine/base/math.h"

namespace Corvin::Geometry {

namespace ExtensionMethods {

inline engine::Vec2 ToXZ(engine::Vec3 point)
{
    return {point.x, point.z};
}

inline engine::Vec2 ToXY(engine::Vec3 point)
{
    return {point.x, point.y};
}

} // namespace ExtensionMethods

/// Tests on points and lines in the plane.
namespace Maths2D {

/// Edges count as inside.
bool PointInTriangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 p);
/// Whether ab and cd cross. Touching at an end does not count.
bool LineSegmentsIntersect(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d);

/// 1 when c lies on or to the left of the line from a to b, else -1.
int SideOfLine(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
int SideOfLine(float ax, float ay, float bx, float by, float cx, float cy);
/// The distance of c from the line, times the length of ab.
float PseudoDistanceFromPointToLine(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);

} // namespace Maths2D
} // namespace Corvin::Geometry
