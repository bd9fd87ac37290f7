#pragma once

#include "engine/base/curve.h"
#include "engine/scene/data_node.h"

/// For curves that are authored as a map from times to values.
namespace engine {

/// The key of a map's entry as a number: the 0.5 of `{0.5: 12}`. Throws a `ContentError` for any other key.
float ReadNumberKey(const DataNode& entry);

/// Sets the tangents so that the curve runs in straight lines.
void JoinKeysStraight(Curve& curve);
/// Sets the tangents so that the curve has no corners, eases at its ends, and overshoots no key.
void JoinKeysSmoothly(Curve& curve);

} // namespace engine
