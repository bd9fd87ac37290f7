/*
 * Frames the play of a minigame between two limited waits, for its scene to become active and for
 * it to be so no longer. The second alone counts as the win, whatever the play did.
 */
#include "tests/playthrough/minigame_visit.h"

namespace test {

testing::AssertionResult VisitMinigame(Hand& hand, const std::string& scene, const std::function<void()>& play)
{
    constexpr float kLoadingScreenSeconds = 1;
    const auto isShowing = [&scene] { return World::Get().ActiveSceneName() == scene; };
    Stage& stage = hand.GetStage();
    if (!stage.StepUntil(isShowing))
        return testing::AssertionFailure() << scene << " did not load";
    stage.StepFor(kLoadingScreenSeconds);
    play();
    if (!stage.StepUntil([&isShowing] { return !isShowing(); }))
        return testing::AssertionFailure() << scene << " was not won";
    return testing::AssertionSuccess();
}

} // namespace test
