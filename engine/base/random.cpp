/*
 * Turns one 64-bit state into floats, integers and points in a circle, so the order of the calls
 * decides what each one gets.
 */
#include "engine/base/random.h"

#include <cmath>

namespace engine {

float RandomGenerator::Range(float min, float max)
{
    constexpr int kMantissaBits = 24;
    constexpr float kLargest = (1 << kMantissaBits) - 1;
    // The top 24 bits, as many as a float holds exactly, over 2^24 - 1 give 0 to 1 inclusive.
    return std::lerp(min, max, static_cast<float>(Next() >> (64 - kMantissaBits)) / kLargest);
}

int RandomGenerator::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened first, since the distance between two ints can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

/// SplitMix64.
uint64_t RandomGenerator::Next()
{
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

Vec2 Random::InsideUnitCircle()
{
    const float angle = Range(0.0F, 2 * kPi);
    // Without the square root, points would crowd round the centre.
    return std::sqrt(Range(0.0F, 1.0F)) * Vec2(std::cos(angle), std::sin(angle));
}

} // namespace engine
