/*
 * Wins the piano game by reading each melody from the game itself and tapping its keys, until the
 * game is gone or twelve rounds are over.
 */
#include "tests/playthrough/solve_piano.h"

#include "minigames/piano/piano_partition.h"
#include "tests/playthrough/minigame_visit.h"

namespace test {
namespace {

constexpr int kMostRounds = 12;

Ref<PianoPartition> Game()
{
    return World::Get().FindComponent<PianoPartition>();
}

} // namespace

Vec2 ScreenPointOf(Note note)
{
    return ScreenPointOf(Stage::Object(std::string(EnumName(note))).Position());
}

testing::AssertionResult RepeatMelody(Hand& hand)
{
    // A missing game ends the wait too, and then nothing is tapped and the result is still
    // success.
    if (!hand.GetStage().StepUntil([] { return !Game() || Game()->CanPlayerPlay(); }))
        return testing::AssertionFailure() << "the player's turn did not come";
    // Goes over a copy of the melody, because every tap runs frames in which the game may change
    // its own.
    if (const Ref<PianoPartition> game = Game())
        for (const SequenceNote note : std::vector(game->LadyNotes()))
            hand.Tap(ScreenPointOf(note.note));
    return testing::AssertionSuccess();
}

testing::AssertionResult SolvePiano(Hand& hand)
{
    return VisitMinigame(hand, "Piano", [&hand] {
        for (int round = 0; round < kMostRounds && Game(); ++round)
            if (!RepeatMelody(hand))
                return;
    });
}

} // namespace test
