#pragma once

#include "core/foundation/bl_mathf.h"

namespace Brackenloft::Core::FloatExtensions {

/// Unlike `BLMathf::Remap`: the value comes first, nothing is clamped, and an empty input range gives -1.
constexpr float Remap(float value, float from1, float to1, float from2, float to2)
{
    return from1 == to1 ? -1 : BLMathf::RemapUnclamped(from1, to1, from2, to2, value);
}

/// The value, raised to at least `minValue`.
constexpr float Min(float value, float minValue)
{
    return std::max(value, minValue);
}

} // namespace Brackenloft::Core::FloatExtensions
