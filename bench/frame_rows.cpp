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

struct Screen {
    Vesk2Scenes level{};
    std::string name;
    double ratio = 0;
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

Screen FindHeaviestScreen(GameRun& game, BareLoop& bare)
{
    Screen heaviest;
    for (const Vesk2Scenes level : kLevels) {
        game.GoTo(level);
        game.TourPaintings([&](const std::string& name) {
            if (const double ratio = CompareWalking(name, game, bare, kGlanceSeconds); ratio > heaviest.ratio)
                heaviest = {level, name, ratio};
        });
    }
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
    BareLoop bare;
    const Screen heaviest = FindHeaviestScreen(game, bare);

    // The worst of many glances is partly the unluckiest, so that screen is measured afresh.
    double ratio = 0;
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
    game.TourPaintings(
        [&](const std::string& name) { worst = std::max(worst, CompareWalking(name, game, bare, kGlanceSeconds)); });
    if (worst == 0)
        throw std::runtime_error("City has no painting");
    return worst;
}

} // namespace bench
