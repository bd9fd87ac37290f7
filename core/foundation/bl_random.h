#pragma once

#include "engine/base/errors.h"
#include "engine/base/random.h"

#include <iterator>

/// Draws from the engine's shared generator. A float range includes both its ends.
namespace Brackenloft::Core::BLRandom {

bool RandomTrueFalse();
float RangeMinMax(engine::Vec2 minMax);
/// Drawn in the order x, y, z.
engine::Vec3 RangeMinMax(engine::Vec3 min, engine::Vec3 max);
engine::Vec3 RandomVector3MinMax(engine::Vec3 min, engine::Vec3 max);
/// One of the two ends, at even odds.
float RangeMinMaxLimits(engine::Vec2 minMax);
/// Normally distributed round the middle of the range, which is six standard deviations wide. Not clamped.
float NormalDistr(engine::Vec2 minMax);
/// The same from two uniform draws in [0, 1], by the Box-Muller transform.
float NormalFromUniforms(engine::Vec2 minMax, float u1, float u2);

/// A position in the list. Throws for an empty one.
template <class List>
int IndexIn(const List& list)
{
    const int count = static_cast<int>(std::size(list));
    if (count == 0)
        throw engine::ArgumentOutOfRange("index", 0);
    return engine::Random::Range(0, count);
}

/// Throws for an empty list.
template <class List>
auto FromList(const List& list)
{
    return list[IndexIn(list)];
}

} // namespace Brackenloft::Core::BLRandom
