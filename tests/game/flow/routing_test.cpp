/*
 * Follows the game from scene to scene and checks where requests lead, including ones made during
 * a load or for a level that isn't there. A test usually calls the game directly, answers the
 * popup if a question is due, and compares the name from Arrive with the scene it expects.
 * Progress decides whether a new game asks first, and a level's own file decides whether the
 * gallery does.
 */
#include "engine/story/story.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/window/application.h"
#include "game/frontend/global_game_settings.h"
#include "tests/game/flow/flow_fixture.h"

namespace test {
namespace {

using namespace Vesk2;
using Routing = FlowTest;

TEST_F(Routing, TheSceneListTellsKindsApartByValueAndByName)
{
    using namespace Vesk2ScenesExtensions;
    std::string kinds;
    for (const Vesk2Scenes scene : EnumValues<Vesk2Scenes>()) {
        const std::string& name = Name(scene);
        EXPECT_EQ(name, scene == Vesk2Scenes::Max ? "" : EnumName(scene));
        kinds += std::string(IsLevel(name) ? "L" : "") + (IsMiniGame(name) ? "g" : "") + (IsMainMenu(name) ? "M" : "");
    }
    // One letter for each named scene, in the order of the enum: five levels, four mini-games, the
    // menu and a last level. Max has no name and adds no letter.
    EXPECT_EQ(kinds, "LLLLLggggML");
    EXPECT_FALSE(IsLevel("Nowhere") || IsMiniGame("Nowhere"));
    // Both lookups above run, because the first gives false, yet a single error is expected.
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("Couldn't find scene with name Nowhere")));
    EXPECT_THAT([] { IsLevel(Vesk2Scenes{11}); }, ThrowsMessage<ArgumentOutOfRange>(HasSubstr("vesk2Scene")));
}

TEST_F(Routing, ANewGameAsksOnlyWhenThereIsProgressToLose)
{
    Game().StartNewGame_UE();
    EXPECT_EQ(Arrive(stage), "Intro");
    Game().OnLevelComplete();
    EXPECT_EQ(Arrive(stage), "StartMenu");
    EXPECT_TRUE(Game().ShouldGoToGallery);

    // Intro is finished by now, so the same request has something to lose and asks. No keeps the
    // progress, and Continue goes on to City, the level after Intro.
    Game().StartNewGame_UE();
    Answer("No");
    EXPECT_EQ(Continue(), "City");
    LeaveForTheMenu();

    Game().StartNewGame_UE();
    Answer("Yes");
    EXPECT_EQ(Arrive(stage), "Intro");
    EXPECT_EQ(Game().UnlockedLevelIndex, 0);
    EXPECT_FALSE(HasFile("Global.ksv"));
}

TEST_F(Routing, TheGalleryOffersToContinueALevelThatHasAFile)
{
    const auto city = Read<AssetRef<SceneEnumSO>>(ParseYaml("{_vesk2SceneEnum: City}", "test"));
    Game().GoToLevelFromGallery_UE(city);
    EXPECT_EQ(Arrive(stage), "City");
    // The first visit had no file and raised no question. From here No continues the level with
    // its lamp lit, and Yes starts it afresh with the lamp off.
    for (const bool continues : {true, false}) {
        LightLamp();
        LeaveForTheMenu();
        Game().GoToLevelFromGallery_UE(city);
        Answer(continues ? "No" : "Yes");
        EXPECT_EQ(Arrive(stage), "City");
        EXPECT_EQ(IsLampOn(), continues);
    }
}

TEST_F(Routing, RequestsDuringALoadChangeNothing)
{
    EnterLevel(1);
    LightLamp();
    LeaveForTheMenu();

    int loads = 0;
    // Added once the menu is in, so the count covers just the load that the first ContinueGame_UE
    // starts.
    SceneLoader::Get().sceneLoaded.Add(Game(), [&loads](const std::string&) { ++loads; });
    Game().ContinueGame_UE();
    Game().ContinueGame_UE();
    Game().RestartGame();
    Game().GoToNextLevel();
    Game().OnLevelComplete();
    Feed::Press(stage, Key::Escape);
    EXPECT_EQ(Arrive(stage), "City");
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(IsLampOn() && HasFile("Global.ksv"));
    // Had GoToNextLevel or OnLevelComplete been heard during the load, a later level would be
    // unlocked.
    EXPECT_EQ(Game().UnlockedLevelIndex, 1);
    EXPECT_FALSE(IsShowing("Popup"));
}

TEST_F(Routing, TheLoadingScreenBlocksPressesFillsItsBarAndCoversALoadThatInterruptsItsFade)
{
    const auto alpha = [] { return Stage::Get<CanvasGroup>("LoadingScreen").Alpha(); };
    const auto fill = [] { return Stage::Get<Image>("LoadingScreen/Fill").FillAmount(); };
    Feed::Press(stage, Key::Escape);
    Game().GoToLevel(0);
    // The quit question from Escape is still open under the loading screen. The click on Yes must
    // not get through to it, or the game would be quitting.
    Answer("Yes");
    EXPECT_FALSE(Application::IsQuitting());
    ASSERT_TRUE(stage.StepUntil([&] { return alpha() < 0.1F; }));
    EXPECT_GT(fill(), 0.8F);

    // Starts a second load while the screen is still fading out from the first, at an alpha under
    // 0.1. The bar has to be empty at once and the screen opaque until the load is over.
    Game().GoToLevel(1);
    EXPECT_EQ(fill(), 0);
    while (LevelLoadManager::instance()->IsLoading()) {
        EXPECT_TRUE(IsShowing("LoadingScreen") && alpha() == 1);
        stage.Step();
    }
    EXPECT_EQ(Arrive(stage), "City");
}

TEST_F(Routing, ALevelThatDoesNotExistLeadsToTheMenu)
{
    EnterLevel(5);
    Game().GoToNextLevel();
    EXPECT_EQ(Arrive(stage), "StartMenu");
    // Level 5 is the last, so the step past it asked for 6. Piano is no level at all and is
    // reported as -1. Both end in the menu, and 6 must not be stored as unlocked.
    Game().Load(Vesk2Scenes::Piano, true);
    EXPECT_EQ(Arrive(stage), "StartMenu");
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("level 6"), HasSubstr("level -1")));
    EXPECT_THAT(Game().UnlockedLevelIndex, Lt(6));
}

TEST_F(Routing, EscapeInTheMenuOffersToQuitAndTheChordTogglesDebugging)
{
    // Plain D goes first: if it toggled too, the chord would merely undo it and the check would
    // fail.
    Feed::Press(stage, Key::D);
    for (const Key key : {Key::LeftCtrl, Key::LeftShift, Key::RightAlt})
        Feed::KeyDown(key);
    Feed::Press(stage, Key::D);
    EXPECT_TRUE(GlobalGameSettings::Instance().EnableKeyboardDebug);

    Feed::Press(stage, Key::Escape);
    Answer("Yes");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Routing, OverheadButtonsHideInACutsceneAndAtEverySceneChange)
{
    SceneObject& exit = Game().GetPlayerOverheadUIButtonType(PlayerOverheadButtonType::Exit)->Owner();
    EXPECT_EQ(exit.Name(), "Exit");
    EXPECT_THROW(Game().GetPlayerOverheadUIButtonType(PlayerOverheadButtonType{10}), ArgumentOutOfRange);
    // Set once for all three states. The button must come back in Normal without another call,
    // whereas a scene change clears its own active flag.
    exit.SetActive(true);
    for (const GameState state : {GameState::Cutscene, GameState::Paused, GameState::Normal}) {
        Story::SetState(state);
        stage.Step();
        EXPECT_EQ(exit.IsActiveInHierarchy(), state == GameState::Normal);
    }
    EnterLevel(0);
    EXPECT_FALSE(exit.IsActiveSelf());
}

} // namespace
} // namespace test
