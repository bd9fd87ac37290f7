/*
 * Runs benchmark rows and prints each as a name and a ratio on stdout; log trouble and errors go
 * to stderr. With no arguments it takes the whole table, otherwise the rows that are named. The
 * form "--errand NAME" is for the child processes that some rows start, and leads to RunErrand
 * instead. The environment and the log have to be set up before Run, since the rows start the
 * game.
 */
#include "bench/rows.h"
#include "engine/base/log.h"

#include <cstdlib>

using namespace engine;

namespace {

struct Row {
    std::string_view name;
    double (*measure)();
};

constexpr std::array<Row, 8> kRows{{{"reference_frame", bench::ReferenceFrame},
                                    {"heaviest_frame", bench::HeaviestFrame},
                                    {"step", bench::Step},
                                    {"scaling", bench::Scaling},
                                    {"start", bench::Start},
                                    {"load", bench::Load},
                                    {"memory", bench::Memory},
                                    {"growth", bench::Growth}}};

/// Child processes inherit all of this.
void DoWithoutDisplayAndSoundCard()
{
    // The final 1 replaces a value that the caller's environment already has.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Sound is still decoded and mixed.
    setenv("ALSOFT_DRIVERS", "null", 1);
}

void LogOnlyTrouble()
{
    Log::Redirect([](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info)
            fmt::print(stderr, "  the game logs: {}\n", message);
    });
}

const Row& FindRow(std::string_view name)
{
    // A linear search does for eight rows; the names are matched whole and by case.
    const auto* row = std::find_if(kRows.begin(), kRows.end(), [name](const Row& each) { return each.name == name; });
    if (row == kRows.end())
        throw std::invalid_argument(fmt::format("there is no row '{}'; usage: vesk2_bench [ROW...]", name));
    return *row;
}

void Print(const Row& row)
{
    fmt::print("{} {:.3f}\n", row.name, row.measure());
    // Into a pipe stdout is buffered, so without this a finished row would show late, or be lost
    // if a later one crashed.
    std::fflush(stdout);
}

void Run(const std::vector<std::string>& words)
{
    // Names are looked up one at a time, so the rows before an unknown name are still measured and
    // printed.
    if (words.empty())
        std::for_each(kRows.begin(), kRows.end(), Print);
    else if (words.size() == 2 && words[0] == "--errand")
        bench::RunErrand(words[1]);
    else
        for (const std::string& name : words)
            Print(FindRow(name));
}

} // namespace

int main(int count, char** arguments)
{
    try {
        DoWithoutDisplayAndSoundCard();
        LogOnlyTrouble();
        Run({arguments + 1, arguments + count});
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
