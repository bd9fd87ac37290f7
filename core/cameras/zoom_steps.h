#pragma once

#include "engine/base/math.h"
#include "engine/base/time.h"

#include <optional>

/// What the wheel-driven cameras have in common.
namespace ZoomSteps {

/// 1 to widen the view and -1 to narrow it. A wheel turned toward the user widens it.
constexpr float DirectionOf(float scrollY, bool invert)
{
    return (invert ? scrollY > 0 : scrollY < 0) ? 1 : -1;
}

/// This frame's value on the way to the desired one; none once it is there.
inline std::optional<float> Toward(float current, float desired, float lerpSpeed)
{
    constexpr float kArrived = 0.0001F;
    if (std::abs(desired - current) <= kArrived)
        return std::nullopt;
    return engine::Lerp(current, desired, lerpSpeed * engine::Time::Delta());
}

} // namespace ZoomSteps
