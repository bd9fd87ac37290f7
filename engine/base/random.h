#pragma once

#include "engine/base/math.h"
#include "engine/base/service.h"

#include <cstdint>

namespace engine {

/// A small generator whose sequence for a seed is the same with every compiler and library.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed) : _state(seed) {}

    /// Uniform in [min, max]: both ends can come up.
    float Range(float min, float max);
    /// Uniform in [min, max); `min` when the range is empty.
    int Range(int min, int max);

private:
    uint64_t Next();

    uint64_t _state;
};

/// The one generator that the game shares, so that a seed repeats a whole run. Main thread only.
class Random : public Service<Random> {
public:
    explicit Random(uint64_t seed) : _generator(seed) {}

    static void Seed(uint64_t seed) { Get()._generator = RandomGenerator(seed); }
    static float Range(float min, float max) { return Get()._generator.Range(min, max); }
    static int Range(int min, int max) { return Get()._generator.Range(min, max); }
    static Vec2 InsideUnitCircle();

private:
    RandomGenerator _generator;
};

} // namespace engine
