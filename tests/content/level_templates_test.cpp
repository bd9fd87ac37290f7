/*
 * Plays through the first level to check the building blocks that levels are made of: paintings,
 * passages, barriers, the camera, saving and zooming. Begin starts the level and waits for
 * control, StandAt and GoThrough move the avatar, and Continue comes back from the start menu
 * through a saved game. Nearly every step is followed by simulated time, because the camera, the
 * overhead buttons and the avatar take a while to settle. Some tests replace an authored file with
 * AddFile, which has to happen before the scene that uses it is started.
 */
#include "core/cameras/camera_extensions.h"
#include "engine/render/camera.h"
#include "engine/story/cutscene.h"
#include "game/audio/sound_ids.h"
#include "game/world/level/level_manager.h"
#include "tests/playthrough/hand.h"
#include "tests/playthrough/solve_stitching.h"
#include "tests/support/game.h"
#include "tests/support/interface.h"
#include "tests/support/sound_spy.h"

namespace test {
namespace {

using Vesk2::PlayerControllerTypeEnum;

// The shapes run from upright, 270 by 600, to a strip ten times as wide as it is high, 1500 by
// 150.
constexpr Vec2Int kWindowShapes[]{{640, 360}, {480, 360}, {840, 360}, {270, 600}, {1500, 150}};

/// The templates of docs/levels.md, as the first level uses them.
class LevelTemplates : public Test {
protected:
    void Begin()
    {
        stage.Start("Intro");
        // Control may come only after the level's opening, and a teleport or a press before that
        // would not show what the tests are after.
        ASSERT_TRUE(stage.StepUntil([] { return Controller().CanControl(); }));
        stage.Step();
    }

    void QuitAndContinue()
    {
        stage.Restart();
        Continue();
    }

    // Can also be called by itself after `stage.Restart()`, which lets a test exchange an authored
    // file between quitting and continuing.
    void Continue()
    {
        stage.Start("StartMenu");
        Game().ContinueGame_UE();
        ASSERT_TRUE(stage.StepUntil([] { return World::Get().ActiveSceneName() == "Intro"; }));
        // After only five frames the camera must already show the avatar, so it has to be set to
        // the restored painting at once and not travel there. The two seconds afterwards let the
        // rest of the entry finish.
        stage.Step(5);
        EXPECT_TRUE(View().Contains(Feet())) << "the camera is still on its way from the first painting";
        stage.StepFor(2);
    }

    static Vec3 Feet() { return Stage::Object("Avatar").Position(); }
    static Rect View() { return CameraExtensions::GetBoundsRect(*Camera::Main(), true, 0); }
    // Needs an active painting, so it may be asked only while a level is running.
    static std::string Here() { return Vesk2::LevelManager::FindActivePainting()->Owner().Name(); }

    void StandAt(const std::string& object)
    {
        // The wait gives the camera time to arrive and the overhead button time to appear.
        Controller().Teleport(Stage::Object(object).Position(), true);
        stage.StepFor(1.5F);
    }

    /// Holds the pointer on the passage until its button shows, and presses that.
    void GoThrough(Hand& hand, const std::string& passage, const std::string& button)
    {
        hand.MoveTo(ScreenPointOf(passage));
        hand.Press();
        const SceneObject& offer = Stage::Object("OverheadUI/" + button);
        ASSERT_TRUE(stage.StepUntil([&offer] { return offer.IsActiveInHierarchy(); })) << passage;
        // Let go before the tap, so that the button gets a press of its own and not the end of the
        // one that led the avatar there.
        hand.Release();
        hand.Tap(ScreenPointOf(offer));
        stage.StepFor(1.5F);
    }

    /// A few pixels of a painting may chance to have the colour of the camera's background.
    static void ExpectNoVoid()
    {
        const Color bare = Camera::Main()->BackgroundColor();
        const std::vector<Color> pixels = Stage::Capture()->GetPixels();
        const auto isBare = [bare](Color pixel) {
            // On channels from 0 to 1, one step of eight bits is about 0.0039, so the limit of
            // 0.003 allows for rounding but not for a neighbouring shade.
            return std::hypot(pixel.r - bare.r, pixel.g - bare.g, pixel.b - bare.b) < 0.003F;
        };
        EXPECT_LT(std::count_if(pixels.begin(), pixels.end(), isBare), 10);
    }

    void ExpectStill()
    {
        // Allows three frames for coming to a halt; after that the avatar may not move for 0.3
        // seconds.
        stage.Step(3);
        const Vec3 before = Feet();
        stage.StepFor(0.3F);
        EXPECT_THAT(Feet(), IsNear(before));
    }

    /// The press is far enough off for a walk of two seconds.
    void StartWalking()
    {
        StandAt("Grave/Start");
        Feed::MouseMove(ScreenPointOf("Grave/ToDunes"));
        Feed::MouseDown();
        stage.StepFor(0.3F);
        // Makes sure that the walk is under way, as ExpectStill would otherwise pass for an avatar
        // that never set out. The mouse button is still held on return, and the caller has to deal
        // with it.
        ASSERT_GT(Feet().x, Stage::Object("Grave/Start").Position().x + 0.3F);
    }

    Stage stage;
};

TEST_F(LevelTemplates, EveryWindowShapeShowsTheWholePaintingAndNoVoidEvenBetweenPaintings)
{
    Begin();
    for (const Vec2Int shape : kWindowShapes) {
        SCOPED_TRACE(fmt::format("{} by {}", shape.x, shape.y));
        Feed::Resize(shape);
        StandAt("Grave/Start");
        // The corners lie just inside the painting, whose view in a window of 1280 by 720 reaches
        // from -9 to 9 and from -5.0625 to 5.0625.
        EXPECT_TRUE(View().Contains({-8.45F, -4.95F}) && View().Contains({8.45F, 4.95F}));
        ExpectNoVoid();

        Controller().Teleport(Stage::Object("Dunes/ToGrave").Position(), true);
        // Catches the camera on its way to the next painting, between 12 and 20. A camera that
        // jumped straight to its goal would fail the upper limit.
        ASSERT_TRUE(stage.StepUntil([] { return View().Center().x > 12; }));
        EXPECT_LT(View().Center().x, 20);
        ExpectNoVoid();
    }
}

TEST_F(LevelTemplates, TheCameraTravelsAlongAWidePaintingAndStopsAtItsFrame)
{
    // Takes the place of the scene that Begin starts, so it has to be added first. The floor runs
    // from -15.5 to 15.5 and the camera is expected to stop at -17 and 17.
    Stage::AddFile("scenes/Intro.yaml", R"(objects:
      Level: {template: templates/level/managers, with: {sound: intro}}
      Feast:
        template: templates/level/wide_painting
        with: {picture: wedding/feast, guid: feast, index: 0, floor: [[[-15.5, -4], [15.5, -2]]]}
        children:
          Start: {template: templates/level/start, position: [-15, -3]}
      Avatar: {template: templates/level/avatar, position: [-15, -3]})");
    Begin();
    // Centred on the avatar at -15 the view would reach beyond the frame, so it is held at the
    // painting's left edge instead.
    EXPECT_NEAR(View().Min().x, -17, 0.01);

    Feed::MouseMove({1270, 150});
    Feed::MouseDown();
    // Long enough to cross the whole floor; the avatar stops at its end at 15.5 while the button
    // is still held.
    stage.StepFor(13);
    EXPECT_NEAR(Feet().x, 15.5, 0.1);
    EXPECT_NEAR(View().Max().x, 17, 0.01);
    EXPECT_NEAR(View().Center().y, 0, 0.01);
    for (const Vec2Int shape : kWindowShapes) {
        Feed::Resize(shape);
        stage.StepFor(1);
        EXPECT_TRUE(View().Contains(Feet()));
        ExpectNoVoid();
    }
}

TEST_F(LevelTemplates, TheAvatarComesBackFromStitchingWhereSheLeft)
{
    Begin();
    StandAt("Dunes/Easel3");
    // Taken after StandAt, because the avatar may have settled a little way from the easel itself.
    const Vec3 before = Feet();
    MouseHand mouse(stage);
    mouse.Tap(ScreenPointOf("OverheadUI/FixHole"));
    ASSERT_TRUE(SolveStitching(mouse));
    stage.StepFor(2);
    EXPECT_TRUE(Stage::Object("Dunes/Easel3").IsActiveSelf());
    EXPECT_THAT(Feet(), IsNear(before, 0.01F));
}

TEST_F(LevelTemplates, PassagesLeadBothWaysAndTheBoatIsTakenAndLeftAtEachShore)
{
    using enum PlayerControllerTypeEnum;
    struct Leg {
        std::string to;
        std::string button;
        PlayerControllerTypeEnum look;
    };
    // Each leg starts where the one before it ended, the first in the Grave, so the order cannot
    // be changed freely. The fourth, for instance, is pressed at Seascape/ToCabin. `look` is what
    // the avatar must be on arrival.
    const std::vector<Leg> legs{{"Dunes", "Right", Normal},       {"Breakwater", "Right", Normal},
                                {"Seascape", "Right", BoatRight}, {"Cabin", "Right", Normal},
                                {"Bar", "Right", Normal},         {"Cabin", "Left", Normal},
                                {"Seascape", "Left", BoatLeft},   {"Breakwater", "Left", Normal},
                                {"Dunes", "Left", Normal},        {"Grave", "Left", Normal}};
    Begin();
    // The drift blocks the passage to the Breakwater until its cutscene has played, as the barrier
    // test below shows; both cutscenes are played before the journey sets out.
    Stage::Get<Cutscene>("Dunes/Drift").Play();
    Stage::Get<Cutscene>("Breakwater/Boat").Play();
    MouseHand mouse(stage);
    TouchHand finger(stage);
    for (const Leg& leg : legs) {
        // The way out is made with the mouse and the way back by touch, so each kind of input has
        // to work the passages and their buttons.
        Hand& hand = leg.button == "Right" ? static_cast<Hand&>(mouse) : finger;
        GoThrough(hand, Here() + "/To" + leg.to, leg.button);
        // Quits in the middle of the boat trip, so the painting and the boat look checked below
        // come from the saved game.
        if (leg.look == BoatRight)
            QuitAndContinue();
        ASSERT_EQ(Here(), leg.to);
        EXPECT_EQ(Controller().CurrentPlayerType(), leg.look);
        EXPECT_THAT(View().Center(), IsNear(Vec2(Stage::Object(leg.to).Position()), 0.01F));
    }
}

TEST_F(LevelTemplates, ABarrierHoldsUntilItIsOpenedAndStaysOpenAfterASaveInThatFrame)
{
    Begin();
    StandAt("Dunes/ToBreakwater");
    QuitAndContinue();
    // The passage stands at about 47. While the barrier holds, the avatar comes back short of it,
    // below 45.3.
    EXPECT_LT(Feet().x, 45.3F);
    EXPECT_FALSE(Stage::Object("Dunes/ToBreakwater").IsActiveInHierarchy());

    Stage::Get<Cutscene>("Dunes/Drift").Play();
    // The test steps no frame between playing and quitting, so the barrier has to count as open
    // from the moment its cutscene starts and not from its end.
    QuitAndContinue();
    StandAt("Dunes/ToBreakwater");
    QuitAndContinue();
    EXPECT_NEAR(Feet().x, 47, 0.1);
    EXPECT_TRUE(Stage::Object("OverheadUI/Right").IsActiveInHierarchy());
    // Neither the closed state nor the one that is fading away may come back once the barrier was
    // saved as open.
    EXPECT_FALSE(Stage::Object("Drift/Before").IsActiveInHierarchy());
    EXPECT_FALSE(Stage::Object("Drift/Fading").IsActiveInHierarchy());
}

TEST_F(LevelTemplates, ARestoredLookOutlastsWhatTheFirstPaintingDoesOnEntry)
{
    Begin();
    Controller().SwitchToPlayerType(PlayerControllerTypeEnum::BoatLeft);
    StandAt("Seascape/ToCabin");
    stage.Restart();
    // This painting has index 0 and switches the look to normal on entry. The saved BoatLeft must
    // be applied after that, or it would be overwritten.
    Stage::AddFile("levels/intro/grave.yaml", R"(
      template: templates/level/painting
      with: {picture: intro/grave, guid: grave, index: 0, floor: ["0,600 1600,900"],
             onEnter: [{call: PlayerController.SwitchToPlayerNormal}]}
      children: {ToDunes: {template: templates/level/passage, with: {to: Dunes/ToGrave, button: Right}}})");
    Continue();
    EXPECT_EQ(Controller().CurrentPlayerType(), PlayerControllerTypeEnum::BoatLeft);
}

TEST_F(LevelTemplates, APlaythingAnswersATap)
{
    Begin();
    SoundSpy sounds;
    ClickOn(stage, "Grave/Bell");
    stage.Step(5);
    EXPECT_THAT(sounds.Take(), testing::Contains(SoundEventIds::Pickups_City_PU_Cross));
    // For a vector of length 1 this is the sine of the tilt, so 0.1 asks for a turn of roughly six
    // degrees.
    EXPECT_GT(std::abs(Stage::Object("Grave/Bell/Answer").Right().y), 0.1F);
}

TEST_F(LevelTemplates, ZoomingByButtonTriggerOrPinchStopsTheWalk)
{
    // Spreads two fingers from 80 to 380 pixels apart. The first round puts them down and the
    // other fifteen move them; the comparison with 40 is exact because the loop starts from that
    // very value.
    const auto spread = [this] {
        for (float reach = 40; reach < 200; reach += 10) {
            const auto feed = reach == 40 ? Feed::TouchDown : Feed::TouchMove;
            feed({640 - reach, 400}, 0);
            feed({640 + reach, 400}, 1);
            stage.Step();
        }
    };
    const auto lift = [] {
        Feed::TouchUp({440, 400}, 0);
        Feed::TouchUp({840, 400}, 1);
    };
    const std::pair<std::function<void()>, std::function<void()>> ways[]{
        {[] { Feed::MouseDown(MouseButton::Right); }, [] { Feed::MouseUp(MouseButton::Right); }},
        {[] { Feed::PadDown(PadControl::LeftTrigger); }, [] { Feed::PadUp(PadControl::LeftTrigger); }},
        {spread, lift}};
    Begin();
    for (const auto& [zoomIn, letGo] : ways) {
        StartWalking();
        zoomIn();
        // The pointer is still held on the distant passage, so the zoom itself has to stop the
        // walk.
        ExpectStill();
        EXPECT_LT(View().width, 12);
        // Let go before the zoom ends, as a press that is still held could set the avatar walking
        // again.
        Feed::MouseUp();
        letGo();
        stage.StepFor(1.5F);
        EXPECT_NEAR(View().width, 18, 0.01);
    }
}

TEST_F(LevelTemplates, LostFocusAOnePixelWindowAndAPressFarOffTheFloorLeaveTheAvatarStanding)
{
    // The first mishap never lets go of the mouse button, so losing the focus has to end the press
    // by itself. The other two release it only after half a second under the odd window or pointer
    // position.
    const std::function<void()> mishaps[]{[] { Feed::Focus(false); },
                                          [this] {
                                              Feed::Resize({1, 1});
                                              stage.StepFor(0.5F);
                                              Stage::Capture();
                                              Feed::MouseUp();
                                          },
                                          [this] {
                                              Feed::MouseMove({-900, 30000});
                                              stage.StepFor(0.5F);
                                              Feed::MouseUp();
                                          }};
    Begin();
    for (const auto& mishap : mishaps) {
        StartWalking();
        mishap();
        ExpectStill();
        // Both are restored after each mishap, so that every round starts from the same focus and
        // window.
        Feed::Focus(true);
        Feed::Resize({1280, 720});
        stage.StepFor(1.5F);
        EXPECT_EQ(Here(), "Grave");
        // The view is 18 wide, which in a window of 1280 by 720 makes it 10.125 high; half of each
        // gives this corner.
        EXPECT_THAT(View().Min(), IsNear(Vec2(-9, -5.0625F), 0.01F));
        EXPECT_TRUE(View().Contains(Feet()));
    }
}

} // namespace
} // namespace test
