/*
 * Plays through a small level of two paintings, shore and sea, by placing the avatar, pressing the
 * buttons that triggers offer and reading the notes that the level's events leave in a journal.
 * The tests cover the passage between the paintings, triggers that are entered and left, the exit,
 * and tears and doors whose state outlasts a quit. Several quit and continue halfway, since what
 * is restored must match what was saved without playing its sounds again.
 */
#include "engine/base/jobs.h"
#include "engine/navigation/nav_mesh.h"
#include "game/audio/sound_ids.h"
#include "game/frontend/global_game_settings.h"
#include "game/world/level/hole.h"
#include "game/world/level/level_manager.h"
#include "game/world/level/navmesh_runtime_baker.h"
#include "game/world/level/outro_door.h"
#include "game/world/triggers/complete_level_trigger.h"
#include "game/world/triggers/screen_transition_trigger.h"
#include "tests/game/world/small_level.h"

#include <fstream>

namespace test {
namespace {

using Level = SmallLevel;
using Vesk2::CompleteLevelTrigger;
using Vesk2::ScreenTransitionTrigger;

constexpr Vec3 kTear{0, -3, 0};
// The ~ is an empty entry in the list of hidden objects, which the hole has to pass over. Rip
// starts inactive and is expected to be active once the level runs, whatever becomes of Tear.
constexpr const char* kTears = R"(
    Tear: {position: [0, -3], CircleCollider2D: {isTrigger: true},
           Hole: {guid2: tear, _OSPNiveau: 2, _objectsHiddenByHole: [Shell, ~]}},
    Shell: ,
    Rip: {active: false, position: [3, -3], BoxCollider: {isTrigger: true}, Hole: {guid2: rip}})";

TEST_F(Level, ATransitionHidesTheAvatarThroughBothCutscenesAndWalksItIn)
{
    Begin();
    StandAt(kJetty);
    EXPECT_THAT(Buttons(), ElementsAre("Right"));
    PressButton();

    // The checks lie 0.3, 0.8, 1.5 and 2.2 seconds after the press. The avatar is first hidden at
    // the jetty, then hidden 1.5 units left of the landing, then walking in without control, and
    // at last stands on the landing.
    stage.StepFor(0.3F);
    EXPECT_FALSE(Controller().GetActivePlayerGFX()->IsActiveSelf());
    EXPECT_THAT(AvatarPosition(), IsNear(kJetty));
    stage.StepFor(0.5F);
    EXPECT_FALSE(Controller().GetActivePlayerGFX()->IsActiveSelf());
    EXPECT_THAT(AvatarPosition(), IsNear(kLanding - Vec3(1.5F, 0, 0)));
    stage.StepFor(0.7F);
    EXPECT_TRUE(Stage::Object("Rowing").IsActiveSelf());
    EXPECT_FALSE(Controller().CanControl());
    EXPECT_THAT(Notes("Avatar"), AllOf(Not(IsEmpty()), Each("right")));

    stage.StepFor(0.7F);
    EXPECT_THAT(AvatarPosition(), IsNear(kLanding));
    EXPECT_THAT(Notes(), ElementsAre("first in shore", "out of shore", "first in sea", "landed"));
    EXPECT_THAT(Buttons(), IsEmpty());
    HoldAt(kPortal);
    EXPECT_TRUE(stage.StepUntil([] { return !Buttons().empty(); }));
}

// Takes the text by value because a coroutine keeps its own copy of such a parameter. A reference
// to the caller's temporary would be dead when the wait of one second ends.
Routine NoteLater(std::string note)
{
    co_await Seconds(1);
    Stage::Get<Recorder>("Journal").Note(note);
}

TEST_F(Level, ATransitionWaitsForTheRoutinesThatItIsGiven)
{
    Begin();
    // Reading the notes also empties the journal, so the arrival in the shore doesn't turn up in
    // the list below.
    Notes();
    Vesk2::Player::instance()->DoScreenTransition({.destination = Stage::Get<Marker>("Landing"),
                                                   .before = NoteLater("before"),
                                                   .between = NoteLater("between"),
                                                   .after = NoteLater("after")});
    ASSERT_TRUE(stage.StepUntil([] { return Controller().CanControl(); }));
    // The avatar leaves the shore after the between routine has finished, and control comes back
    // after the last routine.
    EXPECT_THAT(Notes(), ElementsAre("before", "between", "out of shore", "first in sea", "after"));
}

TEST_F(Level, DebugKeysGoRoundThePaintingsWhichRememberTheirVisits)
{
    Begin();
    // Without the debug setting the key must do nothing.
    Feed::Press(stage, Key::RightBracket);
    EXPECT_THAT(AvatarPosition(), IsNear(kStart));

    GlobalGameSettings::Instance().EnableKeyboardDebug = true;
    // Going back from the first painting wraps round to the last.
    Feed::Press(stage, Key::LeftBracket);
    EXPECT_EQ(Vesk2::LevelManager::instance()->ActivePainting()->Owner().Name(), "Sea");
    EXPECT_TRUE(Game().InCutScene());
    Feed::Press(stage, Key::RightBracket);
    EXPECT_THAT(AvatarPosition(), IsNear(kStart));

    QuitAndContinue();
    stage.Step(3);
    StandAt(kLanding);
    // Both paintings were visited before the quit, so entering them now counts as a return.
    EXPECT_THAT(Notes(), ElementsAre("again in shore", "out of shore", "again in sea"));
    EXPECT_FALSE(Game().InCutScene());
}

TEST_F(Level, ATriggerThatIsLeftAtOnceNeverShowsItsButton)
{
    Begin();
    // Enters a trigger and switches it off one frame later. The second of waiting then catches a
    // button that would turn up late. The trigger is switched on again for the loop below.
    const auto switchedOff = [this](Vec3 place, engine::Component& trigger) {
        Controller().Teleport(place, true);
        stage.Step();
        trigger.SetEnabled(false);
        stage.StepFor(1);
        EXPECT_THAT(Buttons(), IsEmpty()) << "a way out that is switched off is left at once too";
        trigger.SetEnabled(true);
    };
    switchedOff(kJetty, Stage::Get<ScreenTransitionTrigger>("Jetty"));
    switchedOff(kPortal, Stage::Get<CompleteLevelTrigger>("Portal"));

    for (const Vec3 trigger : {kJetty, kPortal}) {
        // Each round starts two units outside, so that the teleport is a fresh entry, and walks
        // out again after a single frame.
        StandAt(trigger - Vec3(2, 0, 0));
        stage.StepFor(1);
        Controller().Teleport(trigger, true);
        stage.Step();
        StandAt(trigger - Vec3(2, 0, 0));
        EXPECT_THAT(Buttons(), IsEmpty());
    }
}

TEST_F(Level, ActionTriggersAnswerOnlyToTheAvatarAndTheLatestHasTheButton)
{
    // Bell spans x from -1 to 1 and Show stands on its edge, so the two can be entered one after
    // the other. Cat starts inside Bell and must not bring up a button.
    Begin(R"(
        Bell: {position: [0, -3], BoxCollider2D: {size: 2, isTrigger: true},
               PlayerOverheadButtonTrigger: {_onButtonClick: {call: Recorder.Note, target: Journal, with: rung}},
               OnPlayerTrigger2DEventHook: {_onTriggerExit: {call: Recorder.Note, target: Journal, with: left}}},
        Show: {position: [1, -3], BoxCollider2D: {isTrigger: true},
               ActionListTrigger: {PlayerOverheadButtonType: Right, steps: [{wait: 1}]}},
        Cat: {position: [0.7, -3], Rigidbody2D: , CircleCollider2D: })");
    Notes();
    EXPECT_THAT(Buttons(), IsEmpty());
    for (int visit = 0; visit < 2; ++visit) {
        StandAt(kStart);
        StandAt({0, -3, 0});
    }
    PressButton();
    PressButton();
    // Two visits contain one exit, which gives a single left, and the second press finds no button
    // to ring again.
    EXPECT_THAT(Notes(), ElementsAre("left", "rung"));

    StandAt(kStart);
    StandAt({0, -3, 0});
    StandAt({1, -3, 0});
    EXPECT_THAT(Buttons(), ElementsAre("Right"));
    PressButton();
    EXPECT_TRUE(Game().InCutScene());
}

TEST_F(Level, TheExitPlaysThePortalAndLeavesNoSaveBehind)
{
    Begin();
    // Makes sure that there is a save for the exit to remove.
    Game().Save(false);
    // Stands a little to the left, so that the check after the press shows the avatar being moved
    // exactly onto the portal.
    StandAt(kPortal - Vec3(0.3F, 0, 0));
    stage.StepFor(1);
    PressButton();
    EXPECT_THAT(AvatarPosition(), IsNear(kPortal));
    EXPECT_EQ(Stage::Object("Leaving").LocalScale().x, -1);

    ASSERT_TRUE(stage.StepUntil([] { return Game().ShouldGoToGallery; }, 0.6F));
    // The look at the disk comes after the restart, so a save written while the game shuts down
    // would be noticed too.
    stage.Restart();
    EXPECT_FALSE(std::filesystem::exists(stage.DataFolder() / "Intro.ksv"));
}

TEST_F(Level, AContinueWithoutTheLevelsFileEntersItAfresh)
{
    Begin();
    // Keeps the quit from writing the level's file, so that the global file below, which names
    // level 0 as the current one, is all that a continue finds.
    GlobalGameSettings::Instance().EnableSave = false;
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the game reads it.
    std::ofstream(stage.DataFolder() / "Global.ksv")
        << R"({"version": 1, "values": {"CurrentLevelIndex": 0, "UnlockedLevelIndex": 0}})";
    QuitAndContinue();
    stage.Step();
    EXPECT_FALSE(std::filesystem::exists(stage.DataFolder() / "Intro.ksv"));
    EXPECT_THAT(AvatarPosition(), IsNear(kStart));
    EXPECT_EQ(Controller().GetActivePlayerGFX()->Name(), "Rising");
}

TEST_F(Level, ATearIsMendedOnTheReturnFromStitchingAndStaysMended)
{
    Begin(kTears);
    EXPECT_TRUE(Stage::Object("Rip").IsActiveSelf());
    EXPECT_FALSE(Stage::Object("Shell").IsActiveSelf());
    StandAt(kTear);
    EXPECT_THAT(Buttons(), ElementsAre("FixHole"));
    PressButton();
    WaitForScene("OneStrokePuzzle");
    EXPECT_EQ(Game().CurrentOspNiveau(), 2);
    stage.Step();
    Game().UnloadMiniGame();
    WaitForScene("Intro");

    // The first round follows the return from the puzzle and hears the mending once. The second
    // follows a quit and continue, where the tear must be mended already and make no sound.
    for (const int fixSounds : {1, 0}) {
        stage.Step(4);
        EXPECT_EQ(TimesHeard(SoundEventIds::UI_UI_Hole_Fix), fixSounds);
        EXPECT_THAT(AvatarPosition(), IsNear(kTear));
        EXPECT_THAT(Buttons(), IsEmpty());
        EXPECT_TRUE(Stage::Object("Shell").IsActiveSelf());
        EXPECT_FALSE(Stage::Object("Tear").IsActiveSelf());
        EXPECT_TRUE(Stage::Object("Rip").IsActiveSelf());
        QuitAndContinue();
    }
}

TEST_F(Level, ATearThatIsMendedOverTheAvatarTakesItsButtonAway)
{
    Begin(kTears);
    StandAt(kTear);
    // The hole still lists Shell, so mending has to cope with a destroyed object as well as the
    // empty entry. No frame is stepped afterwards: the button must go at once, though the avatar
    // never leaves the tear.
    Stage::Object("Shell").DestroyImmediately();
    Stage::Get<Hole>("Tear").FixHole(false);
    EXPECT_THAT(Buttons(), IsEmpty());
}

TEST_F(Level, AClosedDoorShutsItsPassageAndIsRestoredSilently)
{
    Begin("Door: {OutroDoor: {guid3: door, _isVisible: true, _screenTransitionTrigger: Jetty}}");
    // The sound of the lock is counted below, so its bank is loaded and waited for first.
    Audio::Get().Banks().Load("Levels_Outro");
    ASSERT_TRUE(stage.StepUntil([] { return Audio::Get().Banks().AreAllLoaded(); }));
    StandAt(kJetty);
    Stage::Get<OutroDoor>("Door").Disappear(true);
    // Closing a closed door changes nothing, so the lock is heard once for both calls.
    Stage::Get<OutroDoor>("Door").Disappear(true);
    EXPECT_THAT(Buttons(), IsEmpty());
    EXPECT_EQ(TimesHeard(SoundEventIds::Animations_Outro_AN_Door_Lock), 1);

    QuitAndContinue();
    stage.Step(5);
    EXPECT_EQ(Stage::Object("Door").LocalScale(), Vec3(0));
    EXPECT_EQ(TimesHeard(SoundEventIds::Animations_Outro_AN_Door_Lock), 0);
    // Opening the door gives the passage back, and the avatar, still on the jetty, is offered its
    // button again.
    Stage::Get<OutroDoor>("Door").Appear(true);
    stage.Step(3);
    EXPECT_THAT(Buttons(), ElementsAre("Right"));
}

TEST_F(Level, TheRuntimeBakerEndsWithEveryFloorInPlace)
{
    Begin();
    const RoutineHandle baking = Game().StartRoutine(NavmeshRuntimeBaker::BakeAsync());
    EXPECT_TRUE(stage.StepUntil([&baking] {
        // The baking hands work to other threads. Waiting for them at every poll makes the result
        // depend on frames and not on how fast those threads run.
        Jobs::Get().WaitUntilIdle();
        return !baking.IsRunning();
    }));
    // The landing lies in the second painting, so this fails if just the floor where the avatar
    // starts was baked.
    EXPECT_TRUE(NavMesh::SamplePosition(kLanding, 0.01F));
}

} // namespace
} // namespace test
