#include "engine/base/time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float seconds)
{
    // Speeds are found by dividing by the frame time, so it is never quite zero.
    constexpr float kShortestDelta = 1e-5F;
    _delta = std::clamp(seconds, kShortestDelta, kLongestDelta);
    _now += _delta;
    ++_frame;
}

Time::Date Time::Today()
{
    return Get()._startDate + std::chrono::duration_cast<Date::duration>(std::chrono::duration<double>(Now()));
}

} // namespace engine
