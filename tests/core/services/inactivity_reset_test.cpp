#include "core/services/ryst_manager.h"
#include "core/ui/bl_toggle.h"
#include "tests/support/feed.h"

namespace test {
namespace {

using Brackenloft::Core::RYSTManager;

TEST(InactivityReset, CountsFromTheLastPressAndOnlyWhileEnabled)
{
    Stage stage;
    Stage::Load(R"(
        Kiosk:
          Recorder:
          RYSTManager:
            _RYSTAppearTime: 3
            _RYSTShowTimeBeforeReset: 1
            _onAreYouStillThere: {call: Recorder.Note, with: ask}
            _onRestartGame: {call: Recorder.Note, with: restart}
          BLToggle: {onValueChanged: {call: RYSTManager.SetEnabled}})");
    const auto notesWithin = [&stage](float seconds) {
        stage.StepFor(seconds);
        return Stage::Get<Recorder>("Kiosk").Take();
    };
    // Every component has an operation of this name; the binding must reach the manager's own.
    Stage::Get<BLToggle>("Kiosk").Toggle();
    EXPECT_THAT(notesWithin(5), IsEmpty());

    Feed::Click(stage, {1, 1});
    EXPECT_THAT(notesWithin(2.9F), IsEmpty());
    EXPECT_THAT(notesWithin(0.5F), ElementsAre("ask"));
    Feed::Tap(stage, {1, 1});
    EXPECT_THAT(notesWithin(10), ElementsAre("ask", "restart"));

    Feed::Click(stage, {1, 1});
    RYSTManager::instance()->SetEnabled(false);
    stage.StepFor(4);
    RYSTManager::instance()->SetEnabled(true);
    EXPECT_THAT(notesWithin(10), IsEmpty());
}

} // namespace
} // namespace test
