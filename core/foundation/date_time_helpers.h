#pragma once

#include "engine/base/time.h"

#include <chrono>
#include <cmath>

namespace DateTimeHelpers {

/// Despite the name, whole tenths of a second since 17 October 2020. The count outgrows an int in August 2027.
inline double ConvertToUnixTimestamp(engine::Time::Date date)
{
    using namespace std::chrono;
    constexpr sys_days kOrigin = 2020y / October / 17;
    constexpr double kTenthsPerMillisecond = 0.01F;
    return std::floor(duration<double, std::milli>(date - kOrigin).count() * kTenthsPerMillisecond);
}

} // namespace DateTimeHelpers
