#pragma once

#include "engine/base/math.h"

/// Angles are radians, counter-clockwise.
namespace Brackenloft::Core::Vector2Extensions {

engine::Vec2 AngToDir(float aRad);
/// In -pi..pi.
float DirToAng(engine::Vec2 dir);
float Determinant(engine::Vec2 a, engine::Vec2 b);

engine::Vec2 Rotate90CW(engine::Vec2 v);
engine::Vec2 Rotate90CCW(engine::Vec2 v);
engine::Vec2 Rotate(engine::Vec2 v, float angRad);
engine::Vec2 RotateAround(engine::Vec2 v, engine::Vec2 pivot, float angRad);

engine::Vec2 Abs(engine::Vec2 v);
engine::Vec2 Floor(engine::Vec2 v);
engine::Vec2 Ceil(engine::Vec2 v);
/// A half goes to the even neighbour.
engine::Vec2 Round(engine::Vec2 v);
/// The smallest and the largest component.
float Min(engine::Vec2 v);
float Max(engine::Vec2 v);

} // namespace Brackenloft::Core::Vector2Extensions

namespace Brackenloft::Core::Vector3Extensions {

engine::Vec3 Abs(engine::Vec3 v);
engine::Vec3 Floor(engine::Vec3 v);
engine::Vec3 Ceil(engine::Vec3 v);
/// A half goes to the even neighbour.
engine::Vec3 Round(engine::Vec3 v);
/// The smallest and the largest component.
float Min(engine::Vec3 v);
float Max(engine::Vec3 v);

} // namespace Brackenloft::Core::Vector3Extensions
