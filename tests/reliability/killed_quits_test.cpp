/*
 * Kills the real program at a random moment while it quits, and checks that its files are whole
 * and that it starts again. TimeToQuit first measures an undisturbed quit, and each round then
 * draws its delay from within that time. Every run begins with the same old level file, so that
 * there is something to write.
 */
#include "tests/reliability/trial.h"
#include "tests/support/program.h"

#include <csignal>
#include <fstream>
#include <thread>

namespace test {
namespace {

using Clock = std::chrono::steady_clock;

class KilledQuits : public Program {
protected:
    KilledQuits() { UseRealScenes(); }

    /// Asks the game to quit, and kills it after the delay.
    static WhenRunning QuitThenKill(int signal, Clock::duration delay)
    {
        // Captured by value, since the function is called after this one has returned.
        return [=](pid_t process) {
            kill(process, signal);
            std::this_thread::sleep_for(delay);
            kill(process, SIGKILL);
            return true;
        };
    }

    /// Unless the level's file differs from what the quit steps would write, they write nothing.
    void SaveAnOldLevel() const
    {
        // The folder may not exist before the first run. Opening the file empties it, so a new
        // version from an earlier round is replaced.
        std::filesystem::create_directories(DataFolder());
        std::ofstream(DataFolder() / "City.ksv") << kOldLevel;
    }

    /// From the signal to the end of the program, when nothing stops it.
    Clock::duration TimeToQuit()
    {
        SaveAnOldLevel();
        Clock::time_point asked;
        EXPECT_THAT(Run(kInLevel, "",
                        [&asked](pid_t process) {
                            // Taken before the signal, so that no part of the quit is missed.
                            asked = Clock::now();
                            kill(process, SIGTERM);
                            return true;
                        }),
                    RanCleanly());
        const Clock::duration quitting = Clock::now() - asked;
        // Shows that the measured quit did write the level. Otherwise the delays would cover a
        // quit that had nothing to save.
        EXPECT_THAT(ReadFiles(DataFolder())["City.ksv"], HasSubstr("QuestData"));
        return quitting;
    }

    void ExpectEveryFileWholeInItsOldOrNewVersion()
    {
        ExpectEveryFileWhole();
        // Either the old text to the last character, or a new one, known by a key that the old
        // text lacks.
        EXPECT_THAT(ReadFiles(DataFolder())["City.ksv"], AnyOf(Eq(kOldLevel), HasSubstr("QuestData")));
    }

    static constexpr const char* kOldLevel = "{\"version\": 1, \"values\": {\"Old\": true}}\n";
    static constexpr const char* kInLevel = "--size 64x64 --scene City";
    RandomGenerator dice = Trial::Dice();
};

TEST_F(KilledQuits, LeaveEveryFileWholeInItsOldOrItsNewVersion)
{
    const Clock::duration quitting = TimeToQuit();
    for (int round = Trial::Rounds(3, 300); round > 0 && !HasFailure(); --round) {
        const int signal = Trial::PickFrom(std::array{SIGINT, SIGTERM, SIGHUP}, dice);
        // A quit of 400 ms and a draw of 0.25 give a kill after 100 ms.
        const auto delay = std::chrono::duration_cast<Clock::duration>(quitting * dice.Range(0.0F, 1.0F));
        SaveAnOldLevel();
        // The outcome is not checked, as the program may end by the kill or just before it.
        Run(kInLevel, "", QuitThenKill(signal, delay));
        ExpectEveryFileWholeInItsOldOrNewVersion();
        EXPECT_THAT(Run("--size 64x64 --frames 0"), RanCleanly())
            << "after " << strsignal(signal) << " and a kill "
            << std::chrono::duration_cast<std::chrono::microseconds>(delay).count() << " µs later";
    }
}

} // namespace
} // namespace test
