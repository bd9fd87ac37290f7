/*
 * Tells how the time of a frame grows with the number of objects, by comparing crowds of 10,000
 * and 1,000 in one game.
 */
#include "bench/rows.h"

#include "bench/drifter.h"
#include "bench/game_run.h"
#include "bench/measuring.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace bench {

double Scaling()
{
    constexpr double kSeconds = 2;
    // Filling pixels is not what is measured, so there are few to fill.
    constexpr int kSpriteSide = 4;

    GameRun game(Drawing::EveryFrame);
    game.StartEmpty();
    SceneObject& many = Drifter::MakeCrowd(10'000, kSpriteSide);
    SceneObject& few = Drifter::MakeCrowd(1'000, kSpriteSide);
    const auto timeFrameOf = [&](const SceneObject& crowd) {
        // Just one crowd is active in a frame, and the switch is made before the clock starts.
        many.SetActive(&crowd == &many);
        few.SetActive(&crowd == &few);
        return TimeOf([&game] { game.RunFrame(); }, ThreadTime);
    };

    const Comparison times =
        CompareInTurns([&] { return timeFrameOf(many); }, [&] { return timeFrameOf(few); }, kSeconds);
    fmt::print(stderr, "  10,000 objects: {:.3f} ms, 1,000: {:.3f} ms\n", times.subject * 1000, times.yardstick * 1000);
    // Time in strict proportion to the objects would give 10; a cost that both frames share pulls
    // it lower.
    return times.Ratio();
}

} // namespace bench
