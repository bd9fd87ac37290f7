#pragma once

#include "engine/base/math.h"

#include <span>
#include <utility>

namespace Brackenloft::Core::MathHelpers {

/// By the even-odd rule. A polygon's left and lower edges count as inside, its right and upper ones do not.
bool ContainsPoint(std::span<const engine::Vec2> polyPoints, engine::Vec2 point);

/// Neither is normalised.
std::pair<engine::Vec3, engine::Vec3> CalculateTangentAndBiTangent(engine::Vec3 normal);

/// An index, at odds in proportion to its weight. Without any weight: an error in the log, and -1.
int RandomWeightedSelect(std::span<const int> weights);
/// The same, for a caller that knows the sum.
int RandomWeightedSelect(int totalWeight, std::span<const int> weights);

} // namespace Brackenloft::Core::MathHelpers
