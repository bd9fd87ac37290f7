/*
 * Plays three minigames the way a player reaches them: from a quest giver in the level, through
 * the game itself and back. Enter fetches the bucket for the giver and waits for the minigame's
 * scene; ExpectToWinForGood solves it and then restarts the game to see that the win was saved.
 * Both take any Hand, so the tests differ in the device and in what happens before the win or
 * instead of it.
 */
#include "engine/base/random.h"
#include "game/quests/quest_giver.h"
#include "tests/game/world/small_level.h"
#include "tests/playthrough/solve_piano.h"
#include "tests/playthrough/solve_spot_the_difference.h"
#include "tests/playthrough/solve_turtle_race.h"

namespace test {
namespace {

/// A giver who wants a bucket, and then the minigame won.
constexpr const char* kErrand = R"(
  Errand: {children: {
    Bucket: {template: templates/quests/hidden_object, with: {part: intro/dunes/bucket_1, kind: bucket}},
    Giver: {template: templates/quests/giver, position: [-0.85, -2.4],
      with: {sheet: easel_painter, quests: [Quest], onFloor: false},
      children: {Quest: {template: templates/quests/quest, with: {
        kind: bucket, minigame: <minigame>, onFinished: [{call: Recorder.Note, target: Deeds, with: done}]}}}}}},
  Deeds: {Recorder: },
)";

// The scene's name fills the gap in kErrand, is awaited as the active scene and ends the test's
// name, so it must consist of letters, digits and underscores.
struct Minigame {
    Vesk2Scenes scene;
    testing::AssertionResult (*solve)(Hand&);

    std::string Name() const { return std::string(EnumName(scene)); }
    friend std::ostream& operator<<(std::ostream& out, const Minigame& game) { return out << game.Name(); }
};

class FromAGiver : public SmallLevel, public testing::WithParamInterface<Minigame> {
protected:
    void Enter(Hand& hand)
    {
        // Must come before Begin, which would otherwise register an empty scene for the minigame.
        realScene = GetParam().scene;
        constexpr std::string_view kGap = "<minigame>";
        std::string errand = kErrand;
        Begin(errand.replace(errand.find(kGap), kGap.size(), GetParam().Name()));
        // The first visit brings the errand, the second tap picks up the bucket and the third
        // hands it in. The screen point is worked out after the wait, when things may have moved.
        for (const char* object : {"Giver/Head", "Bucket", "Giver/Head"}) {
            stage.StepFor(1.5F);
            hand.Tap(ScreenPointOf(object));
        }
        WaitForScene(GetParam().Name());
    }

    void ExpectToWinForGood(Hand& hand)
    {
        // On failure this leaves the helper and prints the solver's own message.
        ASSERT_TRUE(GetParam().solve(hand));
        stage.Step();
        ASSERT_EQ(World::Get().ActiveSceneName(), "Intro");
        EXPECT_EQ(State(), QuestState::Completed);
        EXPECT_THAT(Notes("Deeds"), testing::ElementsAre("done"));

        // The state read next comes from a newly loaded level, so it can be right only if the win
        // was saved.
        QuitAndContinue();
        EXPECT_EQ(State(), QuestState::Completed);
        EXPECT_TRUE(Game().CompletedMiniGame(GetParam().scene));
    }

    /// Five fingers come down along the bottom and lift in no order, now and then with Escape and a no to its question.
    void Mash()
    {
        constexpr int kFingers = 5;
        std::array<std::optional<Vec2>, kFingers> fingers;
        // A finger's entry holds the point where it came down, or nothing while it is up. It lifts
        // at that same point.
        const auto toggle = [&](int finger) {
            std::optional<Vec2>& point = fingers.at(finger);
            if (point)
                Feed::TouchUp(*std::exchange(point, std::nullopt), finger);
            else
                Feed::TouchDown(point.emplace(Random::Range(0, 1280), Random::Range(0, 280)), finger);
        };
        for (int move = 1; move <= 60; ++move) {
            toggle(Random::Range(0, kFingers));
            // May be no frame at all, so that touches also change within one frame.
            stage.Step(Random::Range(0, 12));
            if (move % 20 == 0) {
                Feed::Press(stage, Key::Escape);
                // Fingers 0 to 4 may still be down, so the answer is given by a sixth, numbered 5.
                Feed::TouchDown(ScreenPointOf("NoButton"), kFingers);
                Feed::TouchUp(ScreenPointOf("NoButton"), kFingers);
                stage.Step(2);
            }
        }
        // Lifts what is still down, as the solver that follows needs a screen free of touches.
        for (int finger = 0; finger < kFingers; ++finger)
            if (fingers.at(finger))
                toggle(finger);
    }

    static QuestState State() { return Stage::Get<HOQuest>("Quest").GetState(); }
};

TEST_P(FromAGiver, IsWonWithTheMouse)
{
    MouseHand mouse(stage);
    Enter(mouse);
    ExpectToWinForGood(mouse);
}

TEST_P(FromAGiver, IsWonWithAGamepad)
{
    PadHand pad(stage);
    Enter(pad);
    ExpectToWinForGood(pad);
}

TEST_P(FromAGiver, IsWonByTouchAfterMashingAndInAnUprightWindow)
{
    TouchHand finger(stage);
    Enter(finger);
    Mash();
    // Resized after the mashing, whose points are laid out for a width of 1280.
    Feed::Resize({600, 800});
    stage.StepFor(1);
    Stage::SaveShot("upright_" + GetParam().Name());
    ExpectToWinForGood(finger);
}

TEST_P(FromAGiver, IsLeftByTouchAndNothingIsLost)
{
    TouchHand finger(stage);
    Enter(finger);
    stage.StepFor(1);
    finger.Tap(ScreenPointOf("Way Out/Menu Button"));
    finger.Tap(ScreenPointOf("YesButton"));
    WaitForScene("StartMenu");

    QuitAndContinue();
    // The bucket stays found across the restart, while the minigame still has to be won.
    EXPECT_EQ(State(), QuestState::FoundAllHOs);
    EXPECT_FALSE(Game().CompletedMiniGame(GetParam().scene));
}

// The printed scene becomes the suffix, as in IsWonWithTheMouse/Piano.
INSTANTIATE_TEST_SUITE_P(Minigames, FromAGiver,
                         testing::Values(Minigame{Vesk2Scenes::Piano, SolvePiano},
                                         Minigame{Vesk2Scenes::SpotTheDifference, SolveSpotTheDifference},
                                         Minigame{Vesk2Scenes::UnDeuxTroisSoleil, SolveTurtleRace}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace test
