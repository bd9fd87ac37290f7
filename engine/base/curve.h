#pragma once

#include <vector>

namespace engine {

/// A smooth function of time through keys in ascending order. It holds its end values outside them.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    std::vector<Key> keys;

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
};

} // namespace engine
