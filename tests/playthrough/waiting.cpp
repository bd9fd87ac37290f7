/*
 * Lets the game run until it is ready for the next action, in frames of the longest delta, so that
 * waiting takes few of them. Time is the game's own. The waits with a condition look before they
 * step, so one that holds already costs no frame.
 */
#include "tests/playthrough/waiting.h"

#include "engine/base/time.h"
#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_load_manager.h"

namespace test {
namespace {

/// A restore, and a button's offer, take two frames in which nothing shows that more is to come.
constexpr int kCalmFrames = 4;

bool IsLoading()
{
    return Vesk2::LevelLoadManager::instance()->IsCoveringScene();
}

} // namespace

void Wait(Stage& stage, float seconds)
{
    // Rounded up, so the wait is never shorter than asked.
    stage.Step(static_cast<int>(std::ceil(seconds / Time::kLongestDelta)), Time::kLongestDelta);
}

bool WaitUntil(Stage& stage, const std::function<bool()>& condition, float mostSeconds)
{
    for (const double end = Time::Now() + mostSeconds; !condition(); stage.Step(1, Time::kLongestDelta))
        if (Time::Now() >= end)
            return false;
    return true;
}

bool WaitForTurn(Stage& stage, float mostSeconds)
{
    int calmFrames = 0;
    const auto hasBeenCalm = [&calmFrames] {
        // One busy frame starts the count again. Even when all is calm from the start, three
        // frames pass before the fourth look succeeds.
        calmFrames = IsPlayersTurn() ? calmFrames + 1 : 0;
        return calmFrames >= kCalmFrames;
    };
    return WaitUntil(stage, hasBeenCalm, mostSeconds);
}

void WaitForCamera(Stage& stage)
{
    std::optional<Vec3> last;
    const auto isStill = [&last] {
        const Vec3 now = Camera::Main()->Owner().Position();
        // The first look has no earlier position and compares with a point one step up, so the
        // camera counts as still from the second look at the earliest.
        return glm::distance(std::exchange(last, now).value_or(now + kUp), now) < 0.01F;
    };
    WaitUntil(stage, isStill, 10);
}

bool IsPlayersTurn()
{
    return Vesk2::GameManager::instance()->AllowGameplayInput() && !CameraBrain::First()->IsBlending() && !IsLoading();
}

const std::string& SceneName()
{
    return World::Get().ActiveSceneName();
}

bool IsInLevel()
{
    return Vesk2::Vesk2ScenesExtensions::IsLevel(SceneName());
}

bool IsInMenu()
{
    return Vesk2::Vesk2ScenesExtensions::IsMainMenu(SceneName());
}

} // namespace test
