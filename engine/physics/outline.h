#pragma once

#include "engine/base/math.h"

#include <span>

namespace engine {

/// Whether a closed outline of any shape and winding goes round the point an odd number of times.
bool Encloses(std::span<const Vec2> outline, Vec2 point);

} // namespace engine
