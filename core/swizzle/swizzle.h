#pragma once

#include "engine/base/math.h"

/// Functions that make a vector of two to four components from a float or another vector, one letter to a component:
/// x, y, z or w of a vector, f for a float itself, the constants 0 and 1, and p for a second argument.
///
///     _xy(Vec3(1, 2, 3))       is (1, 2)
///     _zx1p(Vec3(1, 2, 3), 9)  is (3, 1, 1, 9)
///
/// Every name that takes something from its source exists. That is thousands, so include this from source files only.
namespace Tamsworth::Swizzle::SwizzleExtensionFloat {

#include "core/swizzle/functions.inl"

} // namespace Tamsworth::Swizzle::SwizzleExtensionFloat
