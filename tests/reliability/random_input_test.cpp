#include "engine/scene/scene_loader.h"
#include "game/flow/game_manager.h"
#include "tests/reliability/every_scene.h"
#include "tests/reliability/monkey.h"
#include "tests/reliability/trial.h"
#include "tests/support/interface.h"

namespace test {
namespace {

using Vesk2::GameManager;

constexpr int kFramesInARound = 1000;

class RandomInput : public TestWithParam<std::string> {
protected:
    void LetTheMonkeyPlay()
    {
        Monkey monkey(dice);
        for (int frame = 0; frame < kFramesInARound; ++frame) {
            monkey.Act();
            stage.Step(1, dice.Range(0.0F, 0.06F));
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
    static bool IsIn(bool (*kind)(std::string_view)) { return kind(World::Get().ActiveSceneName()); }

    void Answer(const std::string& button)
    {
        stage.StepFor(1);
        ClickOn(stage, "Popups/Popup/" + button);
        stage.StepFor(1);
    }

    void ExpectToGetControlBack()
    {
        if (IsAsking())
            Answer("NoButton");
        EXPECT_TRUE(stage.StepUntil(
            [] {
                return !SceneLoader::Get().IsLoading() &&
                       (!IsIn(Vesk2::Vesk2ScenesExtensions::IsLevel) || GameManager::instance()->AllowGameplayInput());
            },
            120));
        stage.StepFor(1);
    }

    /// Escape leads to the menu, and from there out of the game.
    void ExpectAWayOut()
    {
        for (int presses = 0; presses < 5 && !Application::IsQuitting(); ++presses) {
            Feed::Press(stage, Key::Escape);
            if (IsAsking())
                Answer("YesButton");
            stage.StepFor(2);
        }
        EXPECT_TRUE(Application::IsQuitting()) << "stuck in " << World::Get().ActiveSceneName();
    }

    Stage stage;
    RandomGenerator dice = Trial::Dice();
};

TEST_P(RandomInput, BreaksNothingAndLeavesAWayOut)
{
    for (int round = Trial::Rounds(2, 1'000'000 / kFramesInARound, kSceneCount); round > 0 && !HasFailure(); --round) {
        SCOPED_TRACE(fmt::format("with {} rounds to go", round));
        StartAgain();
        LetTheMonkeyPlay();
        ExpectToGetControlBack();
        ExpectAWayOut();
        EXPECT_THAT(stage.Log().TakeErrors(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Every, RandomInput, EveryScene(), NamedAfterScene);

} // namespace
} // namespace test
