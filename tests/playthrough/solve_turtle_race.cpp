/*
 * Taps the screen point of the world's origin every few frames, until the ribbon is inactive or
 * sixty taps are spent; VisitMinigame judges the outcome.
 */
#include "tests/playthrough/solve_turtle_race.h"

#include "tests/playthrough/minigame_visit.h"

namespace test {

testing::AssertionResult SolveTurtleRace(Hand& hand)
{
    constexpr int kMostTaps = 60;
    constexpr int kFramesBetweenTaps = 10;
    return VisitMinigame(hand, "UnDeuxTroisSoleil", [&hand] {
        for (int tap = 0; tap < kMostTaps && Stage::Object("Ribbon").IsActiveSelf(); ++tap) {
            hand.Tap(ScreenPointOf(Vec3(0)));
            hand.Step(kFramesBetweenTaps);
        }
    });
}

} // namespace test
