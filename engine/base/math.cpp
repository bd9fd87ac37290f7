/*
 * Scalar, vector and rotation helpers that give vectors without length a defined result.
 * Directions go through NormalizedOrZero, and LookRotation tests for its zero to choose a
 * fallback. FromEuler and ToEuler share one axis order and must change together.
 */
#include "engine/base/math.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kNoLength = 1e-5F;

float PositiveDegrees(float radians)
{
    // Rounding noise just below zero would otherwise read as a full turn.
    constexpr float kNoise = 1e-3F;
    const float degrees = glm::degrees(radians);
    return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0F);
}

} // namespace

float MoveTowards(float current, float target, float maxStep)
{
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

bool Approximately(float a, float b)
{
    const float scale = std::max(std::abs(a), std::abs(b));
    // The tolerance scales with the larger magnitude, and the floor lets two zeros pass the strict
    // comparison.
    return std::abs(a - b) < std::max(1e-6F * scale, 8 * std::numeric_limits<float>::denorm_min());
}

bool Approximately(Vec3 a, Vec3 b)
{
    return glm::dot(a - b, a - b) < kNoLength * kNoLength;
}

Vec2 NormalizedOrZero(Vec2 vector)
{
    return NormalizedOrZero(Vec3(vector, 0));
}

Vec3 NormalizedOrZero(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > kNoLength ? vector / length : Vec3(0);
}

float AngleBetween(Vec3 a, Vec3 b)
{
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return lengths < 1e-15F ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0F, 1.0F)));
}

bool IsFinite(Vec3 vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Quat FromEuler(Vec3 degrees)
{
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is where +z lands, and a positive pitch lowers it, hence the minus.
    const float sinPitch = std::clamp(-axes[2].y, -1.0F, 1.0F);
    // Looking straight up or down, yaw and roll turn about the same line: give it all to yaw.
    const bool isLocked = std::abs(sinPitch) > 0.999999F;
    const float yaw = isLocked ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = isLocked ? 0 : std::atan2(axes[0].y, axes[1].y);
    // Since asin stays within -90..90, a pitch of 100 returns as 80 with yaw and roll turned by
    // 180.
    return {PositiveDegrees(std::asin(sinPitch)), PositiveDegrees(yaw), PositiveDegrees(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    return glm::angleAxis(glm::radians(degrees), NormalizedOrZero(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = NormalizedOrZero(forward);
    if (z == Vec3(0))
        return kNoRotation;
    Vec3 x = NormalizedOrZero(glm::cross(up, z));
    // Here up is zero or parallel to forward; the 0.5 test picks an axis that cannot be parallel
    // too.
    if (x == Vec3(0))
        x = glm::normalize(glm::cross(std::abs(z.z) < 0.5F ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float SignedDegrees(float degrees)
{
    // Subtracts the nearest whole turn, so 270 gives -90. Ties go to the even turn: 180 stays, but
    // 540 gives -180.
    return std::remainder(degrees, 360.0F);
}

} // namespace engine
