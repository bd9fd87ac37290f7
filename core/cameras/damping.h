#pragma once

#include "engine/base/math.h"
#include "engine/base/time.h"

#include <cmath>

namespace BL::Core {

/// The share of the way to its target that something eased at this speed covers in this frame: all of it for a
/// negative speed.
inline float DampingFactor(float speed)
{
    return speed < 0 ? 1 : engine::Clamp01(1 - std::exp(-speed * engine::Time::Delta()));
}

} // namespace BL::Core
