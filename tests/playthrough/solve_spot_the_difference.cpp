/*
 * Collects one screen point for each active difference and only then taps them, so that no tap can
 * affect the search.
 */
#include "tests/playthrough/solve_spot_the_difference.h"

#include "minigames/spotdifference/difference.h"
#include "tests/playthrough/minigame_visit.h"

namespace test {

testing::AssertionResult SolveSpotTheDifference(Hand& hand)
{
    return VisitMinigame(hand, "SpotTheDifference", [&hand] {
        std::vector<Vec2> points;
        for (const auto& difference : World::Get().FindComponents<SpotTheDifference_Difference>(Search::ActiveOnly)) {
            const auto& spots = difference->Owner().Children();
            // The number of points so far picks the child: with two, the differences take 0, 1, 0,
            // 1.
            points.push_back(ScreenPointOf(spots[points.size() % spots.size()]->Position()));
        }
        for (const Vec2 point : points)
            hand.Tap(point);
    });
}

} // namespace test
