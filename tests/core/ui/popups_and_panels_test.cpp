/*
 * Drives popups, display objects, screen transitions and the input lock through small scenes
 * written as text, and checks what ends up shown, hidden or called. The popup tests share one
 * fixture, go through the PopupService instance and press buttons by object name. Calls made by
 * the scene land in a Recorder, and taking its notes or the log's messages empties them, so an
 * expectation covers what happened since the last take. Tests of timed behaviour step the stage,
 * or the routine itself, by hand.
 */
#include "core/ui/bl_event_system.h"
#include "core/ui/circle_mask.h"
#include "core/ui/display_objects.h"
#include "core/ui/loading_screen.h"
#include "core/ui/popup_helpers.h"
#include "core/ui/popup_service.h"
#include "tests/support/interface.h"

namespace test {
namespace {

using namespace Brackenloft::Core::SceneObjectExtensions;
using Brackenloft::Core::BLEventSystem;
using Brackenloft::Core::CircleMask;
using Brackenloft::Core::DisplayObject;
using Brackenloft::Core::LoadingScreen;
using Brackenloft::Core::Input::DefaultInputModuleV2;
using enum PopupService::PopupType;

class Popups : public Test {
protected:
    Popups()
    {
        // Btn2Action is the one event the helper is given, so pressing NoButton on its popup is
        // what leaves the note "second".
        Stage::Load(R"(
            Audio: {AudioManager: }
            Events: {template: templates/ui/event_system}
            Popups: {template: templates/ui/popup}
            Asker:
              Recorder:
              ShowTwoButtonPopupHelper: {_messageLocaTerm: Sure, Btn2Action: {call: Recorder.Note, with: second}})");
    }

    static bool IsShowing() { return IsActiveCheckCanvasDisplay(Stage::Object("Popup")); }
    // Adds whether the popup was showing at the moment the callback ran, which is how the tests
    // see that hiding comes before acting.
    static void Note(const std::string& note)
    {
        Stage::Get<Recorder>("Asker").Note(note + (IsShowing() ? " shown" : " hidden"));
    }
    static std::vector<std::string> Notes() { return Stage::Get<Recorder>("Asker").Take(); }

    Stage stage;
};

TEST_F(Popups, EveryButtonHidesThePopupBeforeItActs)
{
    PopupService& popups = *PopupService::instance();
    EXPECT_FALSE(IsShowing());
    // This popup is replaced before a button is pressed, so its callback must be dropped: "stale"
    // may not turn up in the notes below.
    popups.ShowPopup(
        TwoButton, true, "Old", "a", "b", [] { Note("stale"); }, nullptr);
    popups.ShowPopup(
        OneButton, true, "New", "OK", "", [] { Note("ok"); }, nullptr);
    // The two-button popup before it had this button on, so a one-button popup has to switch it
    // off again.
    EXPECT_FALSE(Stage::Object("NoButton").IsActiveSelf());
    ClickOn(stage, "YesButton");
    EXPECT_FALSE(IsShowing());

    popups.ShowPopup(
        TwoButton, true, "Sure?", "Yes", "No", [] { Note("yes"); }, [] { Note("no"); });
    ClickOn(stage, "NoButton");
    // The popup is already hidden by the press before, so this click must reach nothing. The notes
    // hold "no hidden" and no "yes".
    ClickOn(stage, "YesButton");
    EXPECT_THAT(Notes(), ElementsAre("ok hidden", "no hidden"));

    // A false second argument shows nothing and logs nothing, while the type 7 on the next line
    // shows nothing and logs one error.
    popups.ShowPopup(OneButton, false, "Polite", "", "", nullptr, nullptr);
    popups.ShowPopup(static_cast<PopupService::PopupType>(7), true, "Odd", "", "", nullptr, nullptr);
    EXPECT_FALSE(IsShowing());
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre("[PopupService:ShowPopup] Add popuptype to ShowPop "));
}

TEST_F(Popups, APopupThatAButtonOpensStaysOnTheScreen)
{
    PopupService& popups = *PopupService::instance();
    // Both buttons get the same action, so either one leads on to the next popup. The callbacks
    // hold these locals by reference and must run before the test body ends.
    const auto ask = [&popups](PopupService::PopupType type, const std::string& message, PopupService::Action next) {
        popups.ShowPopup(type, true, message, "Yes", "No", next, next);
    };
    const auto message = [] { return Stage::Get<Text>("Message").GetText(); };
    // Each action opens a popup from inside a button press. If the service hid the popup after the
    // action instead of before, it would close the one just opened.
    ask(OneButton, "First", [&] { ask(TwoButton, "Second", [&] { ask(OneButton, "Third", nullptr); }); });
    for (const char* button : {"YesButton", "NoButton"}) {
        ClickOn(stage, button);
        EXPECT_TRUE(IsShowing()) << button;
        EXPECT_TRUE(popups.IsOpen()) << button;
    }
    EXPECT_EQ(message(), "Third");
    // The third popup has null actions, so the press has nothing to call and just closes it.
    ClickOn(stage, "YesButton");
    EXPECT_FALSE(popups.IsOpen());
}

TEST_F(Popups, AHelpersPopupRaisesItsEventsAndSurvivesIt)
{
    auto& helper = Stage::Get<ShowTwoButtonPopupHelper>("Asker");
    helper.ShowTwoButtonPopup();
    ClickOn(stage, "NoButton");
    EXPECT_THAT(Notes(), ElementsAre("second"));

    helper.ShowTwoButtonPopup();
    // The popup is still open when its helper goes. The button must then close it without raising
    // the helper's event.
    helper.Destroy();
    ClickOn(stage, "NoButton");
    EXPECT_THAT(Notes(), IsEmpty());
    EXPECT_FALSE(IsShowing());
}

TEST(DisplayObjects, ACanvasPanelStartsHiddenAndTakesAlongWhatItDoesNotDraw)
{
    Stage stage;
    Stage::Load(R"(
        Panel:
          active: false
          Canvas:
          Recorder:
          CanvasDisplayObject: {_onEnable: {call: Recorder.Note, with: shown}, _onDisable: {call: Recorder.Note, with: hidden}}
          children:
            Drawn: {Image: , children: {Model: }}
            Spare: {active: false, Image: }
            Anchored: {RectTransform: , SpriteRenderer: }
            Holder: {RectTransform: , Recorder: })");
    SceneObject& panel = Stage::Object("Panel");
    SetActiveCheckCanvasDisplay(panel, true);
    // Showing a panel that is already shown must raise no second event. The first call wakes the
    // object, which starts hidden and is then shown, so the notes are "hidden", "shown" and
    // nothing more.
    SetActiveCheckCanvasDisplay(panel, true);
    EXPECT_THAT(Stage::Get<Recorder>("Panel").Take(), ElementsAre("hidden", "shown"));
    EXPECT_TRUE(Stage::Object("Model").IsActiveSelf());
    // Spare was inactive to begin with, so showing the panel must not switch it on.
    EXPECT_FALSE(Stage::Object("Spare").IsActiveSelf());
    EXPECT_TRUE(Stage::Object("Holder").IsActiveSelf());

    SetActiveCheckCanvasDisplay(panel, false);
    EXPECT_FALSE(IsActiveCheckCanvasDisplay(panel));
    // Drawn has an Image, which the canvas can hide, so the object stays active. Model, Anchored
    // and Holder have none and must be switched off themselves, even Model, which sits below
    // Drawn.
    EXPECT_TRUE(Stage::Object("Drawn").IsActiveInHierarchy());
    EXPECT_FALSE(Stage::Object("Model").IsActiveSelf());
    EXPECT_FALSE(Stage::Object("Anchored").IsActiveSelf());
    EXPECT_FALSE(Stage::Object("Holder").IsActiveSelf());
}

TEST(DisplayObjects, PlainOnesStartHiddenAndSoloAmongTheirSiblings)
{
    Stage stage;
    Stage::Load("A: {DisplayObject: }\nB: {active: false, DisplayObject: }\nPlain: {children: {C: {DisplayObject: }}}");
    // Joins the names of the active objects in a fixed order, so one string describes the whole
    // scene. It reads each object's own flag, so C can count as shown below an inactive Plain.
    const auto shown = [] {
        std::string names;
        for (const char* name : {"A", "B", "C", "Plain"})
            names += Stage::Object(name).IsActiveSelf() ? name : "";
        return names;
    };
    // A and C are active in the scene text, but a DisplayObject hides its object at the start.
    // Plain has none and stays.
    EXPECT_EQ(shown(), "Plain");
    SetActiveCheckDisplay(Stage::Object("A"), true);
    Stage::Get<DisplayObject>("C").Solo();
    // Solo reaches siblings only: B's call hides A but leaves C, whose parent is Plain, and C's
    // call before it left A alone.
    Stage::Get<DisplayObject>("B").Solo();
    EXPECT_EQ(shown(), "BCPlain");
    Stage::Get<DisplayObject>("B").HideAll();
    // Plain has no DisplayObject, so this logs a warning but still deactivates it. C keeps its own
    // flag, which gives "C".
    SetActiveCheckDisplay(Stage::Object("Plain"), false);
    EXPECT_EQ(shown(), "C");
    EXPECT_THAT(stage.Log().TakeWarnings(), ElementsAre(HasSubstr("No DisplayObject component found")));
}

TEST(Transitions, TheCircleClosesOnItsTargetAndHidesOnceOpen)
{
    Stage stage;
    Stage::Load(R"(
        Eye: {position: [0, 0, -10], Camera: }
        Hud: {Canvas: , children: {Corner: {RectTransform: {anchor: bottomLeft}}}}
        Mask: {template: templates/ui/circle_mask})");
    auto& mask = Stage::Get<CircleMask>("Mask");
    const Material& material = *Stage::Get<Image>("Wipe").GetMaterial();

    const RoutineHandle closing = mask.StartRoutine(mask.SetTargetAndTransitionInAsync(Stage::Object("Corner"), 0.1F));
    // Closing takes about a second: it still runs after 0.9 s and has ended by 1.1 s.
    stage.StepFor(0.9F);
    EXPECT_TRUE(closing.IsRunning());
    stage.StepFor(0.2F);
    EXPECT_FALSE(closing.IsRunning());
    // The centre is measured in a square as wide as the screen. With 1280 by 720 the screen leaves
    // (1280 - 720) / 2 = 280 below it, so the bottom left corner lies at 0 and 280 / 1280 =
    // 0.21875. The radius ends at the 0.1 asked for.
    EXPECT_THAT(Vec3(material.GetFloat("_CenterX"), material.GetFloat("_CenterY"), material.GetFloat("_Radius")),
                IsNear(Vec3(0, 0.21875F, 0.1F)));

    mask.TransitionOut();
    // A radius of 2 is fully open, and only then is the mask's canvas hidden, so the wait has to
    // cover the whole opening.
    stage.StepFor(1.1F);
    EXPECT_EQ(material.GetFloat("_Radius"), 2);
    EXPECT_FALSE(IsActiveCheckCanvasDisplay(mask.Owner()));
}

TEST(Transitions, TheLoadingScreenFadesWithinTheCall)
{
    Stage stage;
    Stage::Load(
        "L: {active: false, CanvasGroup: {alpha: 0}, LoadingScreen: {_loadingScreen: ., _loadingAnimation: Spin},"
        " children: {Spin: }}");
    auto& screen = Stage::Get<LoadingScreen>("L");
    std::vector<Vec2> seen;
    const auto look = [&seen] {
        // Pairs the alpha with whether the spinner is active, where true becomes 1.
        seen.emplace_back(Stage::Get<CanvasGroup>("L").Alpha(), Stage::Object("Spin").IsActiveInHierarchy());
    };
    // A false from the first Step means that the routine ended without waiting for a frame. The
    // callback of FadeIn sees full alpha with the spinner on, and that of FadeOut sees full alpha
    // with the spinner already off, before the screen goes.
    EXPECT_FALSE(screen.FadeIn(look).Step());
    EXPECT_FALSE(screen.FadeOut(look).Step());
    look();
    EXPECT_THAT(seen, ElementsAre(Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)));
    EXPECT_FALSE(screen.IsActive());
}

TEST(InputLock, LetsThroughEverythingOneSubtreeOrNothing)
{
    Stage stage;
    Stage::Load(R"(
        Events: {template: templates/ui/event_system}
        Hud:
          Canvas:
          Recorder:
          children:
            Panel: {children: {In: {RectTransform: {size: 90}, Image: , Button: {onClick: {call: Recorder.Note, with: in}}}}}
            Out: {position: [200, 0], RectTransform: {size: 90}, Image: , Button: {onClick: {call: Recorder.Note, with: out}}})");
    // Tries each button once by touch and once by mouse, so a button that is let through notes its
    // name twice.
    const auto tryAll = [&stage] {
        for (const char* name : {"In", "Out"}) {
            Feed::Tap(stage, ScreenPointOf(name));
            ClickOn(stage, name);
        }
        return Stage::Get<Recorder>("Hud").Take();
    };
    auto& events = Stage::Get<BLEventSystem>("Events");

    events.UE_DisableAllInputExceptFor(Stage::Object("Panel"));
    EXPECT_THAT(tryAll(), ElementsAre("in", "in"));
    // While input is limited to one subtree the module's instance is null, and one error has been
    // logged by the next line.
    EXPECT_FALSE(DefaultInputModuleV2::instance());
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre("Missing DefaultInputModuleV2."));
    // Null names no subtree, so nothing gets through. It must not be taken as lifting the limit.
    events.UE_DisableAllInputExceptFor(nullptr);
    EXPECT_THAT(tryAll(), IsEmpty());
    events.UE_DisableAllInput();
    EXPECT_THAT(tryAll(), IsEmpty());
    events.UE_EnableAllInput();
    EXPECT_THAT(tryAll(), ElementsAre("in", "in", "out", "out"));
    // Out was clicked last, so the pointer still rests on it, and the module follows the mouse
    // again.
    EXPECT_EQ(DefaultInputModuleV2::instance()->ObjectUnderMousePointer()->Name(), "Out");
}

} // namespace
} // namespace test
