/*
 * Plays a scene with random input and checks that the game logs no error and can still be left. A
 * round starts the scene afresh, plays some of the level properly, lets the monkey loose, finishes
 * the level and then presses Escape until the game quits. One Stage serves all rounds of a test,
 * so each has to begin with StartAgain to be rid of the quit that ended the last.
 */
#include "core/ui/popup_service.h"
#include "tests/playthrough/auto_player.h"
#include "tests/playthrough/menu_visits.h"
#include "tests/playthrough/waiting.h"
#include "tests/reliability/every_scene.h"
#include "tests/reliability/monkey.h"
#include "tests/reliability/trial.h"
#include "tests/support/interface.h"

namespace test {
namespace {

constexpr int kFramesInARound = 2000;

class RandomInput : public TestWithParam<std::string> {
protected:
    void LetTheMonkeyPlay()
    {
        Monkey monkey(dice);
        for (int frame = 0; frame < kFramesInARound; ++frame) {
            monkey.Act();
            stage.Step(1, dice.Range(0.0F, 0.06F));
            // Quitting is a fair result of random input, so the game starts again and the
            // remaining frames go on.
            if (Application::IsQuitting())
                StartAgain();
        }
        Stage::Capture();
        Monkey::LetGo();
        stage.StepFor(2);
    }

    void StartAgain()
    {
        stage.Restart();
        stage.Start(GetParam());
    }

    static bool IsAsking() { return PopupService::instance()->IsOpen(); }

    void Answer(const std::string& button)
    {
        stage.StepFor(1);
        ClickOn(stage, "Popups/Popup/" + button);
        stage.StepFor(1);
    }

    /// So that the monkey meets every stretch of a level, with quests under way.
    void PlayPartOfTheLevel()
    {
        AutoPlayer player(hand);
        for (int steps = dice.Range(0, 60); steps > 0 && IsInLevel(); --steps)
            player.TakeStep();
        // The steps may have led to another scene, but the monkey is to start in the one under
        // test.
        if (SceneName() != GetParam())
            StartAgain();
    }

    void FinishTheLevel()
    {
        if (IsAsking())
            Answer("NoButton");
        if (IsInLevel())
            AutoPlayer(hand).FinishLevel();
    }

    /// Escape leads to the menu, and from there out of the game.
    void ExpectAWayOut()
    {
        // A press may open a question, which gets a yes. Five presses without quitting count as
        // stuck.
        for (int presses = 0; presses < 5 && !Application::IsQuitting(); ++presses) {
            Feed::Press(stage, Key::Escape);
            if (IsAsking())
                Answer("YesButton");
            stage.StepFor(2);
        }
        EXPECT_TRUE(Application::IsQuitting()) << "stuck in " << SceneName();
    }

    Stage stage;
    MouseHand hand{stage};
    RandomGenerator dice = Trial::Dice();
};

TEST_P(RandomInput, BreaksNothingAndLeavesAWayOn)
{
    // The long form is a million frames, which makes 500 rounds to share among the scenes.
    for (int round = Trial::Rounds(1, 1'000'000 / kFramesInARound, kSceneCount); round > 0 && !HasFailure(); --round) {
        SCOPED_TRACE(fmt::format("with {} rounds to go", round));
        StartAgain();
        PlayPartOfTheLevel();
        LetTheMonkeyPlay();
        FinishTheLevel();
        ExpectAWayOut();
        EXPECT_THAT(stage.Log().TakeErrors(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Every, RandomInput, EveryScene(), NameOfParameter);

} // namespace
} // namespace test
