#include "core/foundation/game_time.h"

#include "engine/base/per_run.h"
#include "engine/base/time.h"

using namespace engine;

namespace Brackenloft::Core::GameTime {
namespace {

struct Pause {
    bool isPaused = false;
};

} // namespace

bool isPaused()
{
    return PerRun<Pause>().isPaused;
}

void SetPaused(bool paused)
{
    PerRun<Pause>().isPaused = paused;
}

float deltaTime()
{
    return isPaused() ? 0 : Time::Delta();
}

float unscaledDeltaTime()
{
    return deltaTime();
}

} // namespace Brackenloft::Core::GameTime
