#pragma once

#include <chrono>

namespace engine {

/// Keeps the program's loop to the display's rate, whether or not vertical sync works, and to a crawl while minimised.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one began.
    float WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastStart = Clock::now();
    Clock::time_point _due = _lastStart;
};

} // namespace engine
