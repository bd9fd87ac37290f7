#include "core/foundation/bl_random.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace Brackenloft::Core::BLRandom {

bool RandomTrueFalse()
{
    return Random::Range(0, 2) == 0;
}

float RangeMinMax(Vec2 minMax)
{
    return Random::Range(minMax.x, minMax.y);
}

Vec3 RangeMinMax(Vec3 min, Vec3 max)
{
    // Braces, unlike parentheses, fix the order of the draws.
    return {Random::Range(min.x, max.x), Random::Range(min.y, max.y), Random::Range(min.z, max.z)};
}

Vec3 RandomVector3MinMax(Vec3 min, Vec3 max)
{
    return RangeMinMax(min, max);
}

float RangeMinMaxLimits(Vec2 minMax)
{
    return RandomTrueFalse() ? minMax.x : minMax.y;
}

float NormalDistr(Vec2 minMax)
{
    // Drawn before the call, whose arguments are evaluated in no fixed order.
    const float u1 = Random::Range(0.0F, 1.0F);
    const float u2 = Random::Range(0.0F, 1.0F);
    return NormalFromUniforms(minMax, u1, u2);
}

float NormalFromUniforms(Vec2 minMax, float u1, float u2)
{
    // A draw can be exactly 1, and 0 has no logarithm. The nearest draw below 1 stands in for it.
    constexpr float kSmallest = std::numeric_limits<float>::epsilon() / 2;
    const float deviations = std::sqrt(-2 * std::log(std::max(1 - u1, kSmallest))) * std::sin(2 * kPi * (1 - u2));
    const float halfWidth = (minMax.y - minMax.x) / 2;
    return minMax.x + halfWidth + halfWidth / 3 * deviations;
}

} // namespace Brackenloft::Core::BLRandom
