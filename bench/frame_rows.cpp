/*
 * Times frames of the game in turns with frames of the bare loop, and returns how they compare.
 * The subjects are a copy of the bare scene, the heaviest painting of all levels, and the worst
 * painting of City. Each measurement makes its GameRun before its BareLoop, so the loop is
 * destroyed first, while the game still has its context.
 */
#include "bench/rows.h"

#include "bench/bare/bare_loop.h"
#include "bench/bare/bare_scene.h"
#include "bench/drifter.h"
#include "bench/game_run.h"
#include "bench/measuring.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

using namespace engine;

namespace bench {
namespace {

constexpr double kGlanceSeconds = 0.2;
constexpr double kLongLookSeconds = 2;

// An empty name means that no painting has been found yet, and work of 0 lets the first one
// measured win.
struct Screen {
    Vesk2Scenes level{};
    std::string name;
    double work = 0;
};

double CompareFrames(const std::string& name, const std::function<void()>& frame, BareLoop& bare, double seconds)
{
    const Comparison times = CompareInTurns([&] { return TimeOf(frame); }, [&] { return bare.TimeFrame(); }, seconds);
    fmt::print(stderr, "  {}: {:.3f} ms, bare {:.3f} ms\n", name, times.subject * 1000, times.yardstick * 1000);
    return times.Ratio();
}

double CompareWalking(const std::string& name, GameRun& game, BareLoop& bare, double seconds)
{
    return CompareFrames(
        name, [&game] { game.RunWalkingFrame(); }, bare, seconds);
}

/// The working time of all threads, because a few frames by the clock would only find the unluckiest screen.
double WorkOfAWalkingFrame(GameRun& game)
{
    // An odd number, so that the median is one of the measured times. One slow frame among the
    // eleven hardly moves it.
    constexpr size_t kFrames = 11;
    std::vector<double> times(kFrames);
    for (double& time : times)
        time = TimeOf([&game] { game.RunWalkingFrame(); }, ProcessTime);
    return Median(times);
}

Screen FindHeaviestScreen(GameRun& game)
{
    Screen heaviest;
    for (const Vesk2Scenes level : kLevels) {
        game.GoTo(level);
        game.TourPaintings([&](const std::string& name) {
            const double work = WorkOfAWalkingFrame(game);
            fmt::print(stderr, "  {}: {:.1f} ms of work\n", name, work * 1000);
            if (work > heaviest.work)
                heaviest = {level, name, work};
        });
    }
    // Still empty when no tour made a visit.
    if (heaviest.name.empty())
        throw std::runtime_error("no level has a painting");
    return heaviest;
}

} // namespace

double ReferenceFrame()
{
    using namespace BareScene;
    GameRun game(Drawing::EveryFrame);
    game.StartEmpty();
    auto& picture = World::Get().CreateObject("Picture").AddComponent<SpriteRenderer>();
    // The shrinkage is 2560 / 1280 = 2, so the picture fills the 1280 by 720 screen just as the
    // bare loop's does.
    picture.SetSprite(MakePlainSprite({kPictureWidth, kPictureHeight}, float{kPictureWidth} / kScreenWidth, true));
    Drifter::MakeCrowd(kSpriteCount, kSpriteSide);

    BareLoop bare;
    return CompareFrames(
        "the bare scene", [&game] { game.RunFrame(); }, bare, kLongLookSeconds);
}

double HeaviestFrame()
{
    GameRun game(Drawing::EveryFrame);
    game.StartInMenu();
    const Screen heaviest = FindHeaviestScreen(game);

    BareLoop bare;
    double ratio = 0;
    // The search ended in the last level, so the game has to go back. The tour then passes through
    // all paintings of that level and measures only the one whose name matches; if two shared the
    // name, the later would count.
    game.GoTo(heaviest.level);
    game.TourPaintings([&](const std::string& name) {
        if (name == heaviest.name)
            ratio = CompareWalking("the heaviest, " + name, game, bare, kLongLookSeconds);
    });
    return ratio;
}

double Step()
{
    GameRun game(Drawing::OnRequest);
    game.StartInMenu();
    game.GoTo(Vesk2Scenes::City);
    BareLoop bare;
    double worst = 0;
    // Each painting gets only a glance, because there are many to compare and just the highest
    // ratio is kept.
    game.TourPaintings(
        [&](const std::string& name) { worst = std::max(worst, CompareWalking(name, game, bare, kGlanceSeconds)); });
    // Stays 0 when the tour had nothing to visit, which must not pass for a very good result.
    if (worst == 0)
        throw std::runtime_error("City has no painting");
    return worst;
}

} // namespace bench
