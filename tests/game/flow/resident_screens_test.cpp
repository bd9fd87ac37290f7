/*
 * Exercises the parts of the resident scene that lie over other scenes: the question popup, the
 * pad and hand cursors and the question to an idle player. The tests bring them up through game
 * calls, stored settings or waiting, then feed input and step the stage until the screen has
 * followed. Three pictures are saved along the way, besides the checks.
 */
#include "core/services/ryst_manager.h"
#include "engine/localization/localization.h"
#include "engine/window/screen.h"
#include "game/frontend/global_game_settings.h"
#include "tests/game/flow/flow_fixture.h"

namespace test {
namespace {

using ResidentScreens = FlowTest;

TEST_F(ResidentScreens, EveryQuestionFitsItsSheetInEveryLanguage)
{
    EnterLevel(0);
    Game().Save(false);
    const auto intro = MakeAsset<SceneEnumSO>();
    const std::function<void()> questions[] = {
        [] { Game().RequestExit(); },
        [] { Game().StartNewGame_UE(); },
        [&intro] { Game().GoToLevelFromGallery_UE(intro); },
        [] { Game().OnExitToMenu(); },
    };
    for (const Language& language : Localization::Get().Languages()) {
        Localization::Get().SetLanguage(language.code);
        for (const auto& ask : questions) {
            ask();
            stage.Step();
            for (const Ref<Text>& text : Stage::Object("Popup").GetComponentsInChildren<Text>())
                EXPECT_FALSE(text->Overflows()) << text->GetText();
        }
        if (language.code == "en" || language.code == "ar")
            Stage::SaveShot("popup_" + language.code);
    }

    Localization::Get().SetLanguage("en");
    // The loop answered nothing, so the open question is the last one asked, from OnExitToMenu.
    // Yes therefore starts a load, and the picture is taken three steps into it.
    Answer("Yes");
    stage.Step(3);
    Stage::SaveShot("loading");
}

TEST_F(ResidentScreens, APadAnswersThePopupThroughACursorThatShowsOnlyForIt)
{
    const auto& cursor = Stage::Get<Graphic>("PadCursor/Mark");
    EXPECT_FALSE(cursor.IsEnabled());
    Game().RequestExit();
    stage.Step();
    const Vec3 button = Stage::Get<RectTransform>("Popup/NoButton").WorldCenter();
    // Aims the stick anew at each step from where the cursor is now. Within 15 units the stick is
    // centred before the wait ends, so the cursor doesn't drift off the button ahead of the press.
    ASSERT_TRUE(stage.StepUntil([&] {
        const Vec2 way = button - cursor.Owner().Position();
        Feed::PadStick(glm::length(way) > 15 ? glm::normalize(way) : Vec2(0));
        return glm::length(way) <= 15;
    }));
    EXPECT_TRUE(cursor.IsEnabled());
    Stage::SaveShot("pad_cursor");
    Feed::Press(stage, PadControl::ButtonSouth);
    EXPECT_FALSE(IsShowing("Popup"));
}

TEST_F(ResidentScreens, TheStoredHandCursorReplacesTheSystemsFromTheStart)
{
    EXPECT_TRUE(Screen::IsCursorVisible());
    // Saved before the restart, since the next run has to take the setting from storage.
    GlobalGameSettings::Instance().HandCursorEnabled->SetValue(true);
    GlobalGameSettings::Instance().Save();
    QuitAndStart();
    Feed::MouseMove({300, 200});
    Feed::MouseDown();
    stage.StepFor(0.3F);
    EXPECT_FALSE(Screen::IsCursorVisible());
    EXPECT_THAT(Stage::Object("HandCursor/Hand").Position(), IsNear(Vec3(300, 200, 0)));
}

TEST_F(ResidentScreens, AnIdleKioskAsksAndThenStartsOver)
{
    EnterLevel(2);
    Brackenloft::Core::RYSTManager::instance()->SetRystAppearTime(1);
    GlobalGameSettings::Instance().EnableRYST->SetValue(true);
    for (int press = 0; press < 2; ++press) {
        // The second click lands while the question from the first pass is showing, and must take
        // it away. Idling then brings it back.
        Feed::Click(stage, {640, 400});
        EXPECT_FALSE(IsShowing("InactivityReset"));
        ASSERT_TRUE(stage.StepUntil([] { return IsShowing("InactivityReset"); }));
    }
    stage.StepFor(12.1F);
    EXPECT_EQ(Arrive(stage), "Intro");
    EXPECT_FALSE(IsShowing("InactivityReset"));
}

} // namespace
} // namespace test
