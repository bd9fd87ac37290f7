/*
 * Measures what needs a fresh process: starting, loading, peak memory and growth of memory. Each
 * row starts vesk2_bench again with an errand, and the child's RunErrand brings the game to the
 * menu, does the work and prints bare numbers to stdout. NumbersFrom hands these to the row, which
 * turns them into a ratio. Whatever is meant for people must go to stderr, or it would mix with
 * those numbers.
 */
#include "bench/rows.h"

#include "bench/child_process.h"
#include "bench/game_run.h"
#include "bench/measuring.h"

#include <map>

using namespace engine;

namespace bench {
namespace {

constexpr int kTries = 5;

// The errands. Each prints the numbers that its row reads.

void PrintMomentOfFirstFrame(GameRun& /*game*/)
{
    // A moment, not a duration: the parent subtracts its own reading, which works because both
    // processes share the clock.
    fmt::print("{}\n", Now());
}

void PrintLoadTime(GameRun& game)
{
    game.Settle();
    fmt::print("{}\n", TimeOf([&game] { game.GoTo(Vesk2Scenes::City); }));
}

void PrintPeakOverAllLevels(GameRun& game)
{
    for (const Vesk2Scenes level : kLevels) {
        game.GoTo(level);
        game.TourPaintings([&game](const std::string& /*name*/) { game.RunWalkingFrame(); });
        fmt::print(stderr, "  {}: {:.0f} MB\n", Vesk2::Vesk2ScenesExtensions::Name(level), ResidentMemory());
    }
    // The system keeps this high-water mark for the whole process, so one reading at the end
    // covers the start and all levels.
    fmt::print("{}\n", PeakResidentMemory());
}

void PrintMemoryAfterSceneChanges(GameRun& game)
{
    // Five, so that both readings are taken in the same scene.
    constexpr std::array kRound{Vesk2Scenes::Intro, Vesk2Scenes::StartMenu, Vesk2Scenes::StillLife,
                                Vesk2Scenes::Wedding, Vesk2Scenes::City};
    constexpr int kRounds = 10;
    for (int round = 1; round <= kRounds; ++round) {
        for (const Vesk2Scenes scene : kRound)
            game.GoTo(scene);
        // Readings follow 5 and 50 scene changes, the counts that Growth names in its message.
        if (round == 1 || round == kRounds) {
            game.Settle();
            fmt::print("{}\n", ResidentMemory());
        }
    }
}

std::vector<double> SendOnErrand(const std::string& name)
{
    return NumbersFrom("vesk2_bench", {"--errand", name});
}

double TimeBareStart()
{
    const double start = Now();
    // The first number from vesk2_bare is the moment it got going, the second its memory, which
    // Memory reads.
    return NumbersFrom("vesk2_bare").at(0) - start;
}

/// The best of a few tries each, in turns: a start can be held up, but never helped along.
double CompareWithBareStart(const std::function<double()>& measure)
{
    // Infinite at first, so the first try always replaces both. The two minima may come from
    // different tries: 600 ms and 200 ms give 3.
    Comparison best{HUGE_VAL, HUGE_VAL};
    for (int i = 0; i < kTries; ++i) {
        best.subject = std::min(best.subject, measure());
        best.yardstick = std::min(best.yardstick, TimeBareStart());
    }
    fmt::print(stderr, "  {:.0f} ms, bare start {:.0f} ms\n", best.subject * 1000, best.yardstick * 1000);
    return best.Ratio();
}

} // namespace

double Start()
{
    return CompareWithBareStart([] {
        // Taken before the child is launched, so launching the process counts as part of the
        // start.
        const double start = Now();
        return SendOnErrand("start").at(0) - start;
    });
}

double Load()
{
    return CompareWithBareStart([] { return SendOnErrand("load").at(0); });
}

double Memory()
{
    const Comparison peaks{SendOnErrand("memory").at(0), NumbersFrom("vesk2_bare").at(1)};
    fmt::print(stderr, "  peak {:.0f} MB, bare {:.0f} MB\n", peaks.subject, peaks.yardstick);
    return peaks.Ratio();
}

double Growth()
{
    const std::vector<double> readings = SendOnErrand("growth");
    // Here at() throws if the child printed fewer than two numbers, which is why plain indexing
    // will do below.
    fmt::print(stderr, "  {:.1f} MB after 50 scene changes, {:.1f} MB after 5\n", readings.at(1), readings.at(0));
    return readings[1] / readings[0];
}

void RunErrand(const std::string& name)
{
    const std::map<std::string, void (*)(GameRun&)> errands{{"start", PrintMomentOfFirstFrame},
                                                            {"load", PrintLoadTime},
                                                            {"memory", PrintPeakOverAllLevels},
                                                            {"growth", PrintMemoryAfterSceneChanges}};
    // Checked before the game is built, so an unknown name fails without starting it.
    if (!errands.contains(name))
        throw std::invalid_argument(fmt::format("there is no errand '{}'", name));
    GameRun game(Drawing::EveryFrame);
    game.StartInMenu();
    errands.at(name)(game);
}

} // namespace bench
