/*
 * Takes one visitor at a time through the whole menu and into the first level, with the input
 * device, language and screen size that the test parameter gives. The steps tap objects by name,
 * and LookAt then checks that the camera rests on the right bay, that the right panel shows and
 * that no text overflows. All steps share one running stage and depend on their order: each goes
 * back to where the next one finds its buttons.
 */
#include "engine/localization/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/window/screen.h"
#include "game/frontend/global_game_settings.h"
#include "tests/playthrough/hand.h"
#include "tests/support/interface.h"

namespace test {
namespace {

constexpr Vec2Int kUsualScreen{1280, 720};

struct Visitor {
    std::string name;
    // A factory and not a hand, because a hand needs the stage, which exists only once the fixture
    // is being built.
    std::function<std::unique_ptr<Hand>(Stage&)> makeHand;
    std::string language;
    Vec2Int screen;
};

// GoogleTest prints parameters with this, and PrintToStringParamName makes test names of it, so a
// visitor's name must be unique and hold only letters, digits and underscores.
void PrintTo(const Visitor& visitor, std::ostream* out)
{
    *out << visitor.name;
}

template <class Kind>
std::unique_ptr<Hand> Make(Stage& stage)
{
    return std::make_unique<Kind>(stage);
}

class MenuTour : public TestWithParam<Visitor> {
protected:
    MenuTour()
    {
        Feed::Resize(GetParam().screen);
        stage.Start();
        stage.Step();
    }

    /// And waits for the camera to come to rest.
    void Tap(const std::string& name)
    {
        const Vec2 point = ScreenPointOf(name);
        // A point off the screen fails here, as the gamepad would stop at the edge and press
        // whatever lies there. The assertion leaves only this function, so the tour itself goes
        // on.
        ASSERT_TRUE(Rect::FromCorners({0, 0}, Screen::Size()).Contains(point)) << name;
        hand->Tap(point);
        stage.StepFor(1);
    }

    /// The camera must be on that bay, and of all the panels only that one may show.
    static void LookAt(const std::string& bay, const std::string& panel, const std::string& shot)
    {
        // Within a pixel of the middle: 640 on a screen 1280 wide, 270 on one of 540.
        EXPECT_NEAR(ScreenPointOf(bay).x, static_cast<float>(Screen::Width()) / 2, 1) << shot;
        for (const char* each : {"Main", "Gallery", "Options", "Languages", "About", "News", "FirstGame"}) {
            const auto& canvas = Stage::Get<Canvas>(each + std::string("Panel"));
            EXPECT_EQ(canvas.IsActiveAndEnabled(), each == panel) << each << " in " << shot;
        }
        EXPECT_THAT(OverflowingTexts(), IsEmpty());
        // Pictures take most of this test's time, and one is enough to show another shape of the wide layout.
        if (Screen::Size() == kUsualScreen || Screen::Aspect() < 1 || panel == "Main")
            Stage::SaveShot(fmt::format("menu_{}_{}", GetParam().language, shot));
    }

    void Open(const std::string& screen)
    {
        // Rests on the naming of the scene: "News" taps ToNews, then expects NewsBay and
        // NewsPanel.
        Tap("To" + screen);
        LookAt(screen + "Bay", screen, screen);
    }

    void ChooseLanguage()
    {
        Tap("ToLanguages");
        Tap("LanguagesPanel/" + GetParam().language);
        EXPECT_EQ(Localization::Get().CurrentLanguage().code, GetParam().language);
        // Goes over all the languages, so that a mark left behind on the former one is noticed
        // too.
        for (const Language& language : Localization::Get().Languages())
            EXPECT_EQ(Stage::Object("LanguagesPanel/" + language.code + "/RightMark").IsActiveSelf(),
                      language.code == GetParam().language);
        LookAt("LanguagesBay", "Languages", "Languages");
        Tap("LanguagesPanel/Back");
    }

    void SetOptions()
    {
        Open("Options");
        EXPECT_EQ(Stage::Object("GamepadRow").IsActiveSelf(), dynamic_cast<PadHand*>(hand.get()) != nullptr);
        Tap("MusicVolume");
        EXPECT_NEAR(GlobalGameSettings::Instance().MusicVolume(), 0.5, 0.02);
        Tap("Resolution");
        LookAt("OptionsBay", "Options", "Resolutions");
        Tap("Hints");
        EXPECT_TRUE(GlobalGameSettings::Instance().EnableHints->Value()) << "that press only folds the list";
        // Taps by the hand itself, without the second of waiting that the fixture's Tap adds, so
        // the presses follow closely on each other.
        for (int press = 0; press < 3; ++press)
            hand->Tap(ScreenPointOf("Secret"));
        EXPECT_TRUE(Stage::Object("ResetWhenIdle").IsActiveInHierarchy());
        stage.Step();
        LookAt("OptionsBay", "Options", "Exhibition");
        Tap("OptionsPanel/Back");
    }

    void WatchCredits()
    {
        Open("About");
        Tap("ToCredits");
        stage.StepFor(4);
        // The roll has had about five seconds by now, one in Tap and four here. A roll that stands
        // still at either end fails.
        EXPECT_THAT(Stage::Get<ScrollView>("Roll").NormalizedPosition(LayoutAxis::Vertical), AllOf(Gt(0), Lt(0.95)));
        LookAt("AboutBay", "About", "Credits");
        Tap("AboutPanel/Back");
    }

    void BrowseGallery()
    {
        Tap("ToGallery");
        Tap("ExitLeft");
        Tap("ToGallery");
        for (const std::string level : {"Intro", "City", "StillLife", "Wedding", "Outro"}) {
            LookAt(level + "Bay", "Gallery", level);
            Tap("GalleryPanel/Next");
        }
        // Neither tap may lead into the ending on a fresh profile: the gallery must still show its
        // bay afterwards.
        Tap("EndBay/Painting");
        Tap("EndBay/StepInside");
        LookAt("EndBay", "Gallery", "End");
        Tap("Previous");
        Tap("GalleryPanel/Next");
        Tap("ExitRight");
    }

    // Must stay ahead of the hand, which holds a reference to it. Members are built in this order
    // and destroyed in reverse.
    Stage stage;
    std::unique_ptr<Hand> hand = GetParam().makeHand(stage);
};

TEST_P(MenuTour, GoesThroughEveryScreenAndStartsAGame)
{
    ChooseLanguage();
    LookAt("TitleBay", "Main", "Main");
    SetOptions();
    WatchCredits();
    for (const std::string screen : {"News", "FirstGame"}) {
        Open(screen);
        Tap(screen + "Panel/Back");
    }
    BrowseGallery();

    Tap("Quit");
    EXPECT_TRUE(Stage::Get<Canvas>("Popup").IsShowing());
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
    Tap("Popup/NoButton");
    Tap("NewGame");
    EXPECT_TRUE(stage.StepUntil([] { return World::Get().ActiveSceneName() == "Intro"; }));
}

// The first two take every picture, as does the upright one, whose aspect is below 1. The 800 by
// 600 and 1260 by 540 screens take only that of the main panel.
INSTANTIATE_TEST_SUITE_P(By, MenuTour,
                         Values(Visitor{"MouseInEnglish", Make<MouseHand>, "en", kUsualScreen},
                                Visitor{"GamepadInArabic", Make<PadHand>, "ar", kUsualScreen},
                                Visitor{"TouchInFrenchUpright", Make<TouchHand>, "fr", {540, 960}},
                                Visitor{"GamepadInGermanAt4By3", Make<PadHand>, "de", {800, 600}},
                                Visitor{"MouseInSpanishAt21By9", Make<MouseHand>, "es", {1260, 540}}),
                         PrintToStringParamName());

} // namespace
} // namespace test
