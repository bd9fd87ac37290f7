/*
 * Evaluates a keyed curve by finding the two keys around the time and blending their values and
 * tangents.
 */
#include "engine/base/curve.h"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // Strictly later, so a time on a key begins that key's segment, and the span below stays above
    // zero even when keys share a time.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    // Cubic Hermite interpolation.
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((3 - 2 * t) * next->value - rest * span * next->inTangent);
}

} // namespace engine
