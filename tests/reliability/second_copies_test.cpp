/*
 * Starts two to four copies of the program within a fifth of a second on one temporary home, and
 * sorts them by exit status and output. Each must either play to its end or be refused with a
 * single error line, and at least one must play. The home stays the same for all rounds, so later
 * rounds start on the files that earlier ones left, and the files are checked after each round.
 */
#include "engine/storage/json.h"
#include "tests/reliability/trial.h"
#include "tests/support/folders.h"
#include "tests/support/matchers.h"
#include "tests/support/program.h"

#include <sys/wait.h>

#include <future>
#include <thread>

namespace test {
namespace {

namespace fs = std::filesystem;

/// The exit status and the lines printed.
using Outcome = std::pair<int, std::vector<std::string>>;

/// Copies of the real program, started on one data folder so close together that each would still be playing when
/// the next starts.
class SecondCopies : public Test {
protected:
    Outcome Play(int delay, int frames) const
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        const std::string arguments = fmt::format("--size 64x64 --scene City --frames {}", frames);
        FILE* output = popen(ProgramCommand(BuildFolder() / "vesk2", home.Path(), arguments).c_str(), "r");
        std::vector<std::string> lines;
        // Lines keep their newline, which the matchers expect. One of 1000 bytes or more comes in
        // pieces.
        for (std::array<char, 1000> line{}; std::fgets(line.data(), line.size(), output) != nullptr;)
            lines.emplace_back(line.data());
        // Waits for the program to end. The -1 for one that did not exit normally matches neither
        // expected outcome.
        const int status = pclose(output);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, lines};
    }

    std::vector<Outcome> PlayAtOnce()
    {
        std::vector<std::future<Outcome>> copies;
        // The dice are rolled on this thread, so the copies' threads never share them. Without the
        // async policy the copies could be deferred and run one by one in get().
        for (int copy = dice.Range(2, 5); copy > 0; --copy)
            copies.push_back(
                std::async(std::launch::async, &SecondCopies::Play, this, dice.Range(0, 200), dice.Range(30, 90)));
        std::vector<Outcome> outcomes;
        for (std::future<Outcome>& copy : copies)
            outcomes.push_back(copy.get());
        return outcomes;
    }

    fs::path DataFolder() const { return home.Path() / ".local/share/vesk2"; }

    TemporaryFolder home;
    RandomGenerator dice = Trial::Dice();
};

TEST_F(SecondCopies, OneCopyPlaysAndTheOthersSaySoWithoutTouchingItsFiles)
{
    const auto played =
        FieldsAre(0, AllOf(Contains(EndsWith("is running\n")), Each(Not(ContainsRegex("^(error|warning)")))));
    const auto refused =
        FieldsAre(1, ElementsAre(fmt::format("error: another copy of the game is using the data folder {}\n",
                                             DataFolder().string())));
    // Counted over all rounds, since a single round may pass without a refusal if a late copy
    // starts after the first has ended.
    int refusals = 0;
    for (int round = Trial::Rounds(3, 200); round > 0 && !HasFailure(); --round) {
        const std::vector<Outcome> outcomes = PlayAtOnce();
        EXPECT_THAT(outcomes, Each(AnyOf(played, refused)));
        EXPECT_THAT(outcomes, Contains(played));
        refusals += static_cast<int>(std::count_if(outcomes.begin(), outcomes.end(), Matches(refused)));
        const Files files = ReadFiles(DataFolder());
        EXPECT_THAT(files, IsSupersetOf({Key("Global.ksv"), Key("City.ksv"), Key("preferences.json")}));
        for (const auto& [name, bytes] : files)
            if (name != "lock") {
                EXPECT_EQ(Json::Parse(bytes).Get<int>("version"), 1) << name;
            }
    }
    EXPECT_GT(refusals, 0);
}

} // namespace
} // namespace test
