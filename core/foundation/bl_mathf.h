#pragma once

#include "engine/base/math.h"

#include <cmath>

namespace Brackenloft::Core::BLMathf {

/// Clamped to the output range. An empty input range gives `oMin`.
constexpr float Remap(float iMin, float iMax, float oMin, float oMax, float value)
{
    return engine::LerpUnclamped(oMin, oMax, engine::InverseLerp(iMin, iMax, value));
}

/// The range must not be empty.
constexpr float InverseLerpUnclamped(float a, float b, float value)
{
    return (value - a) / (b - a);
}

/// The input range must not be empty.
constexpr float RemapUnclamped(float iMin, float iMax, float oMin, float oMax, float value)
{
    return engine::LerpUnclamped(oMin, oMax, InverseLerpUnclamped(iMin, iMax, value));
}

/// Never negative: 0.75 for -0.25.
inline float Frac(float x)
{
    return x - std::floor(x);
}

/// Eases 0..1 in and out, without clamping.
constexpr float Smooth01(float x)
{
    return x * x * (3 - 2 * x);
}

} // namespace Brackenloft::Core::BLMathf
