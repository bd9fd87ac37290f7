/*
 * Works the menu as a player would and checks its panels, gallery, window, music and options, both
 * at once and after a restart. A click may set the camera moving from one bay to another, so the
 * fixture's Click waits a second before the next. Positions are compared in window points counted
 * from the bottom left, and the tests that resize the window step a few times before they measure.
 * Two tests build their own stage, since they need a start size or a display.
 */
#include "core/services/web_settings.h"
#include "engine/localization/localization.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/window/screen.h"
#include "game/audio/sound_ids.h"
#include "game/frontend/menu_gallery.h"
#include "game/frontend/option_menu.h"
#include "tests/game/frontend/menu_fixture.h"

#include <SDL.h>

namespace test {
namespace {

using Brackenloft::Core::WebSettings;

TEST_F(Menu, EachPaintingOpensItsLevelAndFinishingItLeadsToTheNext)
{
    EXPECT_FALSE(Stage::Get<Button>("MainPanel/Continue").IsInteractable());
    Click({"ToGallery"});
    for (const std::string& level : kLevels) {
        // Relies on kLevels being in play order: after a level is finished, the gallery must stand
        // at the bay of the next one. The first pass sees the bay that the gallery opens at.
        ASSERT_TRUE(IsShowing("GalleryPanel") && IsInView(level + "Bay")) << level;
        // The last painting stays covered until its own turn, when the levels before it are
        // finished.
        EXPECT_EQ(Stage::Object("EndBay/Cover").IsActiveSelf(), level != "End");
        ClickOn(stage, level + "Bay/Painting");
        ASSERT_EQ(Arrive(stage), level);
        Game().OnLevelComplete();
        Arrive(stage);
    }
    QuitAndStart();
    ClickOn(stage, "MainPanel/Continue");
    EXPECT_EQ(Arrive(stage), "End");
}

TEST_F(Menu, TheGalleryStopsAtItsEnds)
{
    auto& gallery = Stage::Get<Vesk2MenuGallery>("Gallery");
    const auto isLeftOn = [this](const char* bay) {
        stage.StepFor(1);
        return IsInView(bay);
    };
    gallery.GoToLevel(6);
    EXPECT_TRUE(IsShowing("GalleryPanel") && isLeftOn("TitleBay"));
    // Going back from the first level must do nothing, so the step forward ends at City. If it had
    // moved, that step would end one bay short.
    gallery.GoToLevel(0);
    gallery.GoToPreviousLevel_UE();
    gallery.GoToNextLevel_UE();
    EXPECT_TRUE(isLeftOn("CityBay"));
    // The mirror case: going on from level 5 must do nothing, so one step back gives Outro. Had it
    // moved on, the step back would end at End.
    gallery.GoToLevel(5);
    gallery.GoToNextLevel_UE();
    gallery.GoToPreviousLevel_UE();
    EXPECT_TRUE(isLeftOn("OutroBay"));
}

TEST_F(Menu, AnUprightScreenHasLargeButtonsAndTurningItBackRestoresAll)
{
    const auto heightOf = [](const char* button) {
        // The orthographic size is half the view's height in world units, so half the window's
        // height divided by it gives pixels per unit. For example, 960 pixels at a size of 6 make
        // 80 pixels per unit.
        const float pixelsPerUnit = static_cast<float>(Screen::Height()) / 2 / Camera::Main()->OrthographicSize();
        return Stage::Get<RectTransform>(button).WorldRect().Size().y * pixelsPerUnit;
    };
    const auto wide = std::pair(ScreenPointOf("Quit"), heightOf("Quit"));
    for (const Vec2Int screen : {Vec2Int(540, 960), Vec2Int(768, 960)}) {
        Feed::Resize(screen);
        stage.Step(3);
        EXPECT_GT(heightOf("Quit"), 44);
        // The button's middle is more than half its height above the bottom edge, so its lower
        // edge is still inside the window.
        EXPECT_GT(ScreenPointOf("Quit").y, heightOf("Quit") / 2);
    }
    Feed::Resize({1280, 720});
    stage.Step(3);
    // Compared exactly and not within a tolerance: a layout that drifted with every resize would
    // fail.
    EXPECT_EQ(std::pair(ScreenPointOf("Quit"), heightOf("Quit")), wide);
}

TEST_F(Menu, AVeryWideWindowShowsOneScreenAndTakesNoClickForAnother)
{
    for (const Vec2Int screen : {Vec2Int(1920, 540), Vec2Int(1900, 400)}) {
        Feed::Resize(screen);
        stage.Step(3);
        const Rect shown = Rect::FromCorners({0, 0}, Vec2(screen));
        // A bay's miniatures reach this far from its middle.
        const float reach = 9.3F * shown.height / 2 / Camera::Main()->OrthographicSize();
        // The intro bay lies to the right and the options bay to the left. Their nearest edges,
        // one reach from the middle, must both fall outside the window.
        EXPECT_GT(ScreenPointOf("IntroBay").x - reach, shown.width);
        EXPECT_LT(ScreenPointOf("OptionsBay").x + reach, 0);

        // Where a neighbour's button would be, if it could be seen.
        Feed::Click(stage, {shown.width - 2, ScreenPointOf("IntroBay/StepInside").y});
        stage.StepFor(2);
        EXPECT_EQ(World::Get().ActiveSceneName(), "StartMenu");
        EXPECT_TRUE(IsShowing("MainPanel")) << screen.x;
    }
}

TEST_F(Menu, OnlyThePaintingThatTheGalleryShowsTakesPressesHoweverWideTheWindow)
{
    Feed::Resize({3840, 360});
    stage.Step(3);
    const auto pressIsIgnored = [this](const std::string& button) {
        // Proves that the button really is within the window's width; a press beyond the edge
        // would be ignored anyway and show nothing.
        EXPECT_LT(ScreenPointOf(button).x, 3840) << button;
        ClickOn(stage, button);
        stage.StepFor(2);
        return World::Get().ActiveSceneName() == "StartMenu" && !IsShowing("LoadingScreen");
    };
    EXPECT_TRUE(pressIsIgnored("IntroBay/StepInside"));
    // Next moves on from Intro to City. The paintings of Intro and StillLife must now ignore
    // presses, while City's takes one.
    Click({"ToGallery", "Next"});
    EXPECT_TRUE(pressIsIgnored("IntroBay/StepInside"));
    EXPECT_TRUE(pressIsIgnored("StillLifeBay/Painting"));
    ClickOn(stage, "CityBay/StepInside");
    EXPECT_EQ(Arrive(stage), "City");
}

TEST_F(Menu, TheEndingsMusicPlaysUnderTheCreditsUntilTheMainPanel)
{
    ASSERT_TRUE(stage.StepUntil([] { return Music() == SoundEventIds::Music_Music_MainMenu; }));
    Game().GoToLevel(5);
    Arrive(stage);
    // The level has no music of its own in this fixture, so the test loads the ending's bank and
    // starts its music before the credits.
    AudioManager::instance()->LoadNewLevelBank("Levels_Ending");
    stage.StepFor(1);
    AudioManager::instance()->ChangeMusic({SoundEventIds::Music_Music_Ending});
    Game().ShowCreditsAtEndOfGame();
    Arrive(stage);
    stage.StepFor(1);
    EXPECT_TRUE(IsInView("AboutBay") && IsShowing("Credits"));
    EXPECT_FALSE(Game().ShouldShowCredits);
    EXPECT_EQ(Music(), SoundEventIds::Music_Music_Ending);
    EXPECT_EQ(Stage::Get<Text>("Version").GetText(), "Build v." + Application::Version() + "\nFull_Game");

    // Back passes through the main panel, where the menu's music returns. Opening the about panel
    // a second time must then show no credits.
    Click({"AboutPanel/Back", "ToAbout"});
    EXPECT_EQ(Music(), SoundEventIds::Music_Music_MainMenu);
    EXPECT_FALSE(IsShowing("Credits"));
}

TEST_F(Menu, OptionsTakeEffectAtOnceAndShowAgainAfterARestart)
{
    Click({"ToLanguages", "LanguagesPanel/de", "LanguagesPanel/Back", "ToOptions"});
    // The order matters. A click on a volume slider sets it to the middle, 0.5, but switching
    // Effects off afterwards pulls its slider to 0. Music goes off and on again and ends at 1, and
    // Ambience stays at 0.5.
    Click({"EffectsVolume", "Effects", "Music", "Music", "AmbienceVolume", "Hints", "StartlingSounds"});
    Feed::Press(stage, PadControl::ButtonNorth);
    Stage::Get<Slider>("CursorSpeed").SetValue(0.25F);
    EXPECT_TRUE(Stage::Object("GamepadRow").IsActiveSelf());
    Click({"OptionsPanel/Hand"});
    EXPECT_FALSE(Stage::Object("GamepadRow").IsActiveSelf());

    // The first pass checks the options right after the change, the second after a restart. Both
    // expect the same values, so whatever isn't stored fails in the second.
    for (int run = 0; run < 2; ++run) {
        const auto value = [](const char* slider) { return Stage::Get<Slider>(slider).Value(); };
        EXPECT_THAT((std::array{value("EffectsVolume"), value("MusicVolume"), value("AmbienceVolume"),
                                value("CursorSpeed"), Options().SoundVolume(), Options().AmbienceVolume()}),
                    Pointwise(FloatNear(0.01F), std::array{0.0F, 1.0F, 0.5F, 0.25F, 0.0F, 0.5F}));
        EXPECT_THAT((std::array{IsOn("Effects"), IsOn("Music"), IsOn("Hints"), IsOn("StartlingSounds")}),
                    ElementsAre(false, true, false, false));
        EXPECT_TRUE(IsOn("OptionsPanel/Hand") && !Screen::IsCursorVisible());
        EXPECT_EQ(Stage::Get<Text>("OptionsPanel/Back/Label").GetText(), "Zurück");
        QuitAndStart();
        Click({"ToOptions"});
    }
    // The link works the other way too: a slider at 0 switches its toggle off.
    Stage::Get<Slider>("MusicVolume").SetValue(0);
    EXPECT_FALSE(IsOn("Music"));
}

TEST_F(Menu, TheWindowModeAndResolutionSurviveARestart)
{
    const auto screen = [] { return std::pair(Screen::Mode(), Screen::Width()); };
    Click({"ToOptions", "Resolution", "1600 x 900 @ 60Hz"});
    EXPECT_EQ(screen(), std::pair(WindowMode::FullScreen, 1600));
    QuitAndStart();
    EXPECT_EQ(screen(), std::pair(WindowMode::FullScreen, 1600));

    // Leaving full screen keeps the chosen width of 1600, and the restart must bring back both.
    Click({"ToOptions", "Windowed"});
    QuitAndStart();
    EXPECT_EQ(screen(), std::pair(WindowMode::Windowed, 1600));
    Click({"ToOptions"});
    EXPECT_EQ(Stage::Get<Dropdown>("Resolution").Value(), 1);
    Click({"Resolution", "1920 x 1080 @ 60Hz"});
    EXPECT_EQ(screen(), std::pair(WindowMode::Windowed, 1920));

    // A stored resolution that can't be used gives a width of 1280, while the mode is stored apart
    // from it and stays windowed.
    Preferences::Get().SetString("resolution", "1 x 1 @ 0Hz");
    QuitAndStart();
    EXPECT_EQ(screen(), std::pair(WindowMode::Windowed, 1280));
}

TEST(MenuAtAStartSize, KeepsThatSizeAndTheBoxShowsTheWindow)
{
    Stage stage([](RuntimeOptions& options) { options.screenSize = Vec2Int(800, 600); });
    // Stored before Start, so that the start size has a different resolution to win against.
    Preferences::Get().SetString("resolution", "1600 x 900 @ 60Hz");
    stage.Start();
    EXPECT_EQ(Screen::Size(), Vec2Int(800, 600));

    const auto state = [&stage](const char* button) {
        ClickOn(stage, button);
        stage.StepFor(1);
        return std::pair(Screen::Mode(), Stage::Get<BLToggle>("Windowed").IsOn());
    };
    EXPECT_EQ(state("ToOptions"), std::pair(WindowMode::Windowed, true));
    EXPECT_EQ(state("Windowed"), std::pair(WindowMode::FullScreen, false));
    EXPECT_EQ(state("Windowed"), std::pair(WindowMode::Windowed, true));
    // As the system would.
    Screen::SetResolution({1280, 720}, WindowMode::FullScreen);
    // The mode was changed without the toggle, which must follow it within one step.
    stage.Step();
    EXPECT_FALSE(Stage::Get<BLToggle>("Windowed").IsOn());
}

TEST(MenuOnADisplay, TheHandIsUnderThePointerAsSoonAsTheWindowBoxHasChangedTheMode)
{
    Stage stage(OnOffScreenDisplay);
    stage.Start();
    GlobalGameSettings::Instance().HandCursorEnabled->SetValue(true);
    ClickOn(stage, "ToOptions");
    stage.StepFor(1);
    // Where the system has the pointer. Off screen it stays on the same window point, which the new size moves.
    const auto pointer = [] {
        Vec2Int point{};
        SDL_GetMouseState(&point.x, &point.y);
        // SDL counts y down from the top and the game counts it up from the bottom; the half pixel
        // moves to the middle of the pixel. In a window 720 high, the point 10, 0 becomes 10.5,
        // 719.5.
        return Vec2(point.x, Screen::Height() - point.y) + Vec2(0.5F, -0.5F);
    };

    for (const WindowMode mode : {WindowMode::Windowed, WindowMode::FullScreen}) {
        // Puts the system's pointer on the button as well, so that it and the click agree until
        // the mode changes.
        Screen::WarpCursor(ScreenPointOf("Windowed"));
        ClickOn(stage, "Windowed");
        const Vec2 clicked = Mouse::Current()->Position();
        stage.Step();
        ASSERT_EQ(Screen::Mode(), mode);
        // Without a real shift of the pointer, a hand left at its old place would pass the next
        // check too.
        ASSERT_GT(glm::distance(clicked, pointer()), 10) << "the change of size must move the pointer's screen point";
        EXPECT_THAT(Vec2(Stage::Object("HandCursor/Hand").Position()), IsNear(pointer()));
    }
}

TEST_F(Menu, AKioskThatIsLeftAloneStartsOver)
{
    Click({"ToOptions"});
    Stage::Get<OptionMenu>("OptionsPanel").ToggleShowExpoOptions();
    Type("SecondsToQuestion/Field", "4.5");
    Type("SecondsToReset/Field", "2");
    // "inf" must not be taken as a time: the reset further down still comes after the 2 seconds
    // typed before it.
    Type("SecondsToReset/Field", "inf");
    Click({"OptionsPanel/Saving", "DebugKeys", "ResetWhenIdle", "OptionsPanel/Back", "ToOptions"});
    EXPECT_FALSE(Stage::Object("Exhibition").IsActiveSelf());
    EXPECT_TRUE(Options().EnableKeyboardDebug && !Options().EnableSave && !Options().EnableLoad);

    // Click has already waited a second since its last press. Three more make 4, short of the 4.5
    // seconds to the question, and another makes 5. The question has then been up for about half a
    // second, so 2 more seconds take it past its own limit of 2.
    stage.StepFor(3);
    EXPECT_FALSE(IsShowing("InactivityReset"));
    stage.StepFor(1);
    EXPECT_TRUE(IsShowing("InactivityReset"));
    stage.StepFor(2);
    EXPECT_EQ(Arrive(stage), "Intro");
}

TEST_F(Menu, AStoreLinkShowsOnlyWithAnAddress)
{
    // Gives an address to the first game's page alone, so its button opens the link while the one
    // in the about panel stays hidden.
    WebSettings::Instance().storePages["vesk1"] = "https://example.org/vesk";
    Game().ShowAbout();
    Arrive(stage);
    EXPECT_TRUE(IsInView("AboutBay"));
    EXPECT_FALSE(Stage::Object("AboutPanel/Store").IsActiveSelf());
    Click({"AboutPanel/Back", "ToFirstGame", "FirstGamePanel/Store"});
    EXPECT_THAT(stage.TakeOpenedUrls(), ElementsAre("https://example.org/vesk"));
}

} // namespace
} // namespace test
