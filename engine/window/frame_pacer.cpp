#include "engine/window/frame_pacer.h"

#include "engine/window/screen.h"
#include "engine/window/window.h"

#include <thread>
#include <utility>

namespace engine {
namespace {

/// Often enough for the game's clock to keep time.
constexpr int kUnseenFramesPerSecond = 15;

std::chrono::nanoseconds FramePeriod()
{
    constexpr std::chrono::nanoseconds kSecond = std::chrono::seconds(1);
    if (!Window::Get().IsSeen())
        return kSecond / kUnseenFramesPerSecond;
    const int rate = Screen::CurrentResolution().refreshRate;
    // The rate is rounded. Aiming just above it leaves the last word to a vertical sync that works.
    return Screen::VSyncCount() > 0 ? kSecond * Screen::VSyncCount() / (rate + 1) : kSecond / rate;
}

} // namespace

float FramePacer::WaitForNextFrame()
{
    // A late frame is not made up for.
    _due = std::max(_due + FramePeriod(), Clock::now());
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastStart, now)).count();
}

} // namespace engine
