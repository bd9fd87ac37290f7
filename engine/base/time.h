#pragma once

#include "engine/base/service.h"

#include <chrono>
#include <cstdint>

namespace engine {

/// The game's clock. It moves only when the runtime says so, and is never scaled.
class Time : public Service<Time> {
public:
    using Date = std::chrono::system_clock::time_point;

    /// The length of one step of the physics, in seconds.
    static constexpr float kFixedDelta = 0.02F;
    /// A longer frame counts as this long, so that a stall does not make things jump.
    static constexpr float kLongestDelta = 0.1F;

    explicit Time(Date startDate) : _startDate(startDate) {}

    void Advance(float seconds);

    /// Seconds that this frame covers.
    static float Delta() { return Get()._delta; }
    /// Seconds since the start.
    static double Now() { return Get()._now; }
    /// The number of this frame, from 1.
    static uint64_t Frame() { return Get()._frame; }
    /// The date at the start plus the time played.
    static Date Today();

private:
    Date _startDate;
    float _delta = 0;
    double _now = 0;
    uint64_t _frame = 0;
};

} // namespace engine
