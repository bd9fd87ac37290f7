#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <numbers>

/// Space is +x right, +y up, +z into the screen. Vectors are glm's and, like floats, start undefined unless given `{}`.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0F, 1.0F);
}

/// Unlike std::clamp this is defined when the limits cross, as authored limits may: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max)
{
    return value < min ? min : value > max ? max : value;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// How far `value` lies from `from` to `to`, clamped to 0..1; 0 for an empty range.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Steps toward the target by at most `maxStep`, and lands on it exactly.
float MoveTowards(float current, float target, float maxStep);

bool Approximately(float a, float b);
/// True for points closer than 1e-5.
bool Approximately(Vec3 a, Vec3 b);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 NormalizedOrZero(Vec2 vector);
Vec3 NormalizedOrZero(Vec3 vector);

/// The unsigned angle in degrees; 0 when either vector has no length.
float AngleBetween(Vec3 a, Vec3 b);

bool IsFinite(Vec3 vector);

/// Euler angles are degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z to `forward` and keeps +y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The same angle in -180..180.
float SignedDegrees(float degrees);

} // namespace engine
