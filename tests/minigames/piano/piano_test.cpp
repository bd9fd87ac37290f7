/*
 * Plays the piano minigame with simulated mouse and touch input and checks its keys, sounds and
 * turns. The hand in the scene plays a melody, then the player repeats it; CanPlayerPlay() tells
 * when the player may begin, so most tests wait for it before pressing keys. Take() returns the
 * sounds since the last call and empties the log, so a call whose result is dropped clears it for
 * the exact list that follows.
 */
#include "engine/ui/canvas.h"
#include "game/audio/sound_ids.h"
#include "game/flow/level_load_manager.h"
#include "minigames/piano/piano_lady.h"
#include "minigames/piano/piano_partition.h"
#include "minigames/piano/piano_player.h"
#include "tests/minigames/minigame_fixture.h"
#include "tests/playthrough/solve_piano.h"

namespace test {
namespace {

using namespace SoundEventIds;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The scene counts the octaves of its white keys from 1, so key E1 sounds note 3e and key C2
// sounds 4c.
constexpr SoundId kE1 = Animations_Piano_AN_Piano_Note_3e;
constexpr SoundId kG1 = Animations_Piano_AN_Piano_Note_3g;

class Piano : public MinigameScene {
protected:
    Piano() : MinigameScene(Vesk2Scenes::Piano) {}

    static PianoPartition& Game() { return Stage::Get<PianoPartition>("Game"); }
    static bool IsDown(const std::string& key) { return Stage::Get<SpriteRenderer>(key).IsEnabled(); }

    void WaitForTurn()
    {
        ASSERT_TRUE(stage.StepUntil([] { return Game().CanPlayerPlay(); }));
    }

    /// Up to the player's turn in the last round, and all of that but the last note.
    void PlayToTheLastNote()
    {
        for (int round = 0; round < 5; ++round)
            ASSERT_TRUE(RepeatMelody(mouse));
        WaitForTurn();
        for (const Note note : {Note::E2, Note::F2, Note::D2, Note::G2, Note::E2})
            mouse.Tap(ScreenPointOf(note));
    }
};

TEST_F(Piano, TheHandPlaysUndisturbedAndThenPointsAtTheFirstKey)
{
    EXPECT_THAT(sounds.Take(), Contains(SoundSnapshotIds::Piano_MiniGame));
    // The hand is still playing here. If this key sounded, its note would show up in the exact
    // list below, which holds only the hand's own two.
    mouse.Tap(ScreenPointOf(Note::B2));
    ASSERT_TRUE(stage.StepUntil([] { return IsDown("G1"); }));
    EXPECT_EQ(Stage::Object("Hand").Position(), Stage::Object("G1").Position());
    EXPECT_EQ(Stage::Object("Shadow").Position(), Stage::Object("G1").Position());
    stage.StepFor(0.3F);
    Stage::SaveShot("piano_hand");

    WaitForTurn();
    EXPECT_THAT(sounds.Take(), ElementsAre(kE1, kG1));
    EXPECT_FALSE(IsDown("G1"));
    stage.StepFor(1);
    EXPECT_TRUE(Stage::Object("Finger").IsActiveInHierarchy());
    EXPECT_EQ(Stage::Object("Invitation").Position().x, Stage::Object("E1").Position().x);
    Stage::SaveShot("piano_turn");
}

TEST_F(Piano, TheHandWaitsASecondAfterTheLoadingScreenHasGone)
{
    Vesk2::LevelLoadManager::instance()->LoadScene(Vesk2Scenes::Piano);
    const Canvas& loadingScreen = *Stage::Object("LoadingScreen").GetComponent<Canvas>();
    ASSERT_TRUE(stage.StepUntil([&loadingScreen] { return !loadingScreen.IsShowing(); }));
    // The second is counted from the step in which the loading canvas stops showing, so time spent
    // loading cannot hide a missing pause.
    const double shown = Time::Now();
    ASSERT_TRUE(stage.StepUntil([] { return IsDown("E1"); }));
    EXPECT_GE(Time::Now() - shown, 1.0);
}

TEST_F(Piano, AWrongKeyStaysDownAndHasTheSameMelodyPlayedAgain)
{
    WaitForTurn();
    mouse.Tap(ScreenPointOf(Note::E1));
    sounds.Take();
    // Held instead of tapped, because the turn must be lost on the press while the key stays down
    // until the release.
    mouse.MoveTo(ScreenPointOf(Note::C2));
    mouse.Press();
    stage.StepFor(0.3F);
    EXPECT_FALSE(Game().CanPlayerPlay());
    EXPECT_TRUE(IsDown("C2"));
    Stage::SaveShot("piano_wrong");
    mouse.Release();
    EXPECT_FALSE(IsDown("C2"));

    WaitForTurn();
    EXPECT_THAT(sounds.Take(), ElementsAre(Animations_Piano_AN_Piano_Note_4c, UI_UI_Piano_Fail, kE1, kG1));
    // G1 is the melody's second note, so as the first key of the new turn it is a mistake.
    mouse.Tap(ScreenPointOf(Note::G1));
    EXPECT_FALSE(Game().CanPlayerPlay()) << "the player begins again too";
}

TEST_F(Piano, ABlackKeySoundsItsOwnNoteAndIsNoMistake)
{
    WaitForTurn();
    sounds.Take();
    mouse.Tap(ScreenPointOf("F3Sharp"));
    EXPECT_THAT(sounds.Take(), ElementsAre(Animations_Piano_AN_Piano_Note_3fs));
    EXPECT_TRUE(Game().CanPlayerPlay());
}

TEST_F(Piano, TheMelodyGrowsWhenItsLastKeyComesUpAndNoKeyCountsMeanwhile)
{
    WaitForTurn();
    mouse.Tap(ScreenPointOf(Note::E1));
    // Raw touches with their own finger ids let a second key be tried while the first is held. G1
    // completes the two-note melody but stays down.
    Feed::TouchDown(ScreenPointOf(Note::G1), 0);
    stage.StepFor(2);
    sounds.Take();
    Feed::TouchDown(ScreenPointOf(Note::A2), 1);
    stage.Step();
    EXPECT_TRUE(Game().CanPlayerPlay());
    EXPECT_FALSE(IsDown("A2"));
    EXPECT_THAT(sounds.Take(), IsEmpty());

    Feed::TouchUp(ScreenPointOf(Note::A2), 1);
    stage.StepFor(0.5F);
    EXPECT_TRUE(Game().CanPlayerPlay()) << "the held key decides the turn";
    EXPECT_TRUE(IsDown("G1"));
    EXPECT_TRUE(Stage::Object("Shadow").IsActiveSelf());

    Feed::TouchUp(ScreenPointOf(Note::G1), 0);
    stage.StepFor(0.5F);
    EXPECT_FALSE(Game().CanPlayerPlay());
    EXPECT_EQ(Game().LadyNotes().size(), 4);
    Stage::SaveShot("piano_praise");
}

TEST_F(Piano, TwoFingersLiftedTogetherWinOnce)
{
    PlayToTheLastNote();
    Stage::SaveShot("piano_last_round");
    Feed::TouchDown(ScreenPointOf(Note::C2), 0);
    stage.Step();
    Feed::TouchDown(ScreenPointOf(Note::D1), 1);
    stage.Step();
    EXPECT_FALSE(IsWon());
    sounds.Take();

    // Both releases are fed before a single step, so they arrive in the same frame, where taking
    // each for the end of the melody would sound the win twice.
    Feed::TouchUp(ScreenPointOf(Note::C2), 0);
    Feed::TouchUp(ScreenPointOf(Note::D1), 1);
    stage.Step();
    EXPECT_TRUE(IsWon());
    EXPECT_THAT(sounds.Take(), Contains(UI_UI_Quest_Fulfill).Times(1));
}

TEST_F(Piano, ThePianistQuickensWhileNotesSound)
{
    const auto beats = [] {
        return std::pair(Stage::Get<Brackenloft::Core::RandomSpriteAnimation>("Left Arm").DeltaTimeMinMax,
                         Stage::Get<RotateZBetweenMinMax>("Head").DeltaTimeMinMax());
    };
    ASSERT_TRUE(stage.StepUntil([] { return IsDown("G1"); }));
    // Minimum and maximum are equal, so the beat is fixed: 0.4 while a note sounds and a slower
    // 1.2 after two more seconds.
    EXPECT_THAT(beats(), testing::Pair(Vec2(0.4F), Vec2(0.4F)));
    stage.StepFor(2);
    EXPECT_THAT(beats(), testing::Pair(Vec2(1.2F), Vec2(1.2F)));
}

TEST_F(Piano, TheDebugKeyWinsInTheHandsTurn)
{
    PressDebugKey(false);
    EXPECT_FALSE(IsWon());
    PressDebugKey(true);
    EXPECT_TRUE(IsWon());
}

TEST_F(Piano, TheHandSwingsRoundTheOriginAsItsDistanceChanges)
{
    // Direction and distance are blended separately: halfway from 2 units along x to 4 units along
    // y lies 3 units along the diagonal, about (2.12, 2.12, 0). A straight path would pass through
    // (1, 2, 0).
    Stage::Get<PianoHandAnimation>("Hand").InterpolateMoveToDestination({2, 0, 0}, {0, 4, 0}, 0.5F);
    EXPECT_LT(glm::distance(Stage::Object("Hand").Position(), glm::normalize(Vec3(1, 1, 0)) * 3.0F), 0.001F);
}

TEST_F(Piano, TheToyPlaysItsTuneRoundAndRound)
{
    Stage::Load(R"(
      Camera: {position: [0, 0, -10], VirtualCamera: }
      Toy:
        template: templates/piano/toy_piano
        PianoPlayer: {pianoNotesSequenceData: {PianoSoundData: data/piano/notes, pianoNotes: [G3, E3]}})");
    stage.Step(2);
    sounds.Take();
    // Two notes and three taps: the third wraps round to the first, giving G, E, G.
    for (int tap = 0; tap < 3; ++tap)
        mouse.Tap(ScreenPointOf(Stage::Object("Toy").Position() + Vec3(0, 0.4F, 0)));
    EXPECT_THAT(sounds.Take(), ElementsAre(kG1, kE1, kG1));
    stage.StepFor(0.3F);
    Stage::SaveShot("piano_toy");

    // With the sequence empty there is no note to wrap round to, so a tap must stay silent and log
    // one error.
    Stage::Get<PianoPlayer>("Toy").pianoNotesSequenceData->pianoNotes.clear();
    mouse.Tap(ScreenPointOf(Stage::Object("Toy").Position() + Vec3(0, 0.4F, 0)));
    EXPECT_THAT(sounds.Take(), IsEmpty());
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(testing::HasSubstr("has no notes to play")));
}

} // namespace
} // namespace test
