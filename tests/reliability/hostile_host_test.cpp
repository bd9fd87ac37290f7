#include "tests/support/program.h"

#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// What the program allows for ending once everything is saved, and for the frame and the quit steps before that.
constexpr auto kLongestEnding = std::chrono::seconds(5);
constexpr auto kQuitSteps = std::chrono::seconds(3);
/// A signal this long after the first is no longer the same request.
constexpr auto kLaterSignal = std::chrono::milliseconds(1500);

/// The real program, on a machine that takes its terminal away, stops reading its log, starts no threads or leaves
/// the program waiting in a library.
class HostileHost : public Program {
protected:
    HostileHost() { UseRealScenes(); }

    void ExpectTheLevelSaved() { EXPECT_THAT(ReadFiles(DataFolder())["City.ksv"], HasSubstr("QuestData")); }

    /// Everything is whole, and the data folder is free for the next start.
    void ExpectAllWellForTheNextStart()
    {
        ExpectEveryFileWhole();
        LimitThreadsTo(std::nullopt);
        EXPECT_THAT(Run("--size 64x64 --frames 0"), RanCleanly());
    }

    /// Sends the signal when the game runs, or once `isWaiting` says so, and maybe again later. `Ending` is timed from
    /// the last one.
    WhenRunning Signals(int signal, bool andALaterOne, const std::function<bool(pid_t)>& isWaiting = {})
    {
        return [=, this](pid_t process) {
            const auto start = Clock::now();
            while (isWaiting && !isWaiting(process) && Clock::now() - start < kLongestRun / 2)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            kill(process, signal);
            if (andALaterOne) {
                std::this_thread::sleep_for(kLaterSignal);
                kill(process, signal);
            }
            asked = Clock::now();
            return true;
        };
    }

    /// Runs the game with ever more threads until it plays, and gives that number. `outcome` is what that run gave.
    int RunWithFewestThreads(const WhenRunning& whenRunning)
    {
        for (int threads = 1; threads < 100; ++threads) {
            LimitThreadsTo(threads);
            outcome = Run(kInLevel, kRasteriser, whenRunning);
            if (std::ranges::any_of(outcome.second,
                                    [](const std::string& line) { return line.ends_with("is running\n"); }))
                return threads;
        }
        ADD_FAILURE() << "the game never ran";
        return 0;
    }

    Clock::duration Ending() const { return Clock::now() - asked; }

    /// The software rasteriser, with eight threads of its own on any machine, so that with the fewest threads for the
    /// game it is left short of a few. It then waits for them for ever as it ends.
    static constexpr const char* kRasteriser = "LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=8";
    static constexpr const char* kInLevel = "--size 1280x720 --scene City";
    static constexpr const char* kCutShort =
        "ending took longer than 5 s after everything was saved, and was cut short\n";
    Outcome outcome;
    Clock::time_point asked;
};

TEST_F(HostileHost, SavesTheLevelOnAHangUp)
{
    EXPECT_THAT(Run("--size 64x64 --scene City", "", Signal(SIGHUP)), RanCleanly());
    ExpectTheLevelSaved();
}

TEST_F(HostileHost, SavesTheLevelOnTheTwoHangUpsOfAClosingTerminal)
{
    EXPECT_THAT(Run("--size 64x64 --scene City", "",
                    [](pid_t process) {
                        kill(process, SIGHUP);
                        kill(process, SIGHUP);
                        return true;
                    }),
                RanCleanly());
    ExpectTheLevelSaved();
}

TEST_F(HostileHost, PlaysOnAndSavesTheLevelWhenNobodyReadsTheLog)
{
    const auto closeTheLog = [](pid_t /*process*/) { return false; };
    EXPECT_THAT(Run("--size 64x64 --scene City --frames 60", "", closeTheLog), FieldsAre(0, _));
    ExpectTheLevelSaved();
}

TEST_F(HostileHost, EndsAtOnceInOneLineWhenItsThreadsCannotStart)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer needs more address space than these limits leave";
#endif
    // Each thread's stack takes 2 GB of the address space: in 2 GB no worker starts, in 4 GB one does and the next not.
    for (const char* space : {"2097152", "4194304"}) {
        const std::string limits = fmt::format("ulimit -s 2097152; ulimit -v {}", space);
        LimitTo(limits);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT(Run("--size 64x64"), FailedSaying("cannot start")) << limits;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << limits;
    }
    // The lock on the data folder is taken before anything else, and is all that it holds.
    EXPECT_THAT(ReadFiles(DataFolder()), ElementsAre(Key("lock")));
}

TEST_F(HostileHost, EndsSoonAfterSavingWhenALibraryWaitsForEverAsItEnds)
{
    if (!CanLimitThreads())
        GTEST_SKIP() << "this system cannot hold a program to a number of threads, or not with its content in reach";
    const int threads = RunWithFewestThreads(Signals(SIGTERM, false));
    // Ended well before the time ran out, as it does where the rasteriser does not wait for the threads it lacks.
    const auto isCutShort = [](const std::string& line) { return line.ends_with(kCutShort); };
    if (outcome.first == 0 && std::ranges::none_of(outcome.second, isCutShort) && Ending() < kLongestEnding)
        GTEST_SKIP() << "the rasteriser of this system ends without waiting, short of threads or not";
    EXPECT_THAT(outcome, FieldsAre(0, Contains(EndsWith(kCutShort)).Times(1))) << threads;
    EXPECT_LT(Ending(), kLongestEnding + kQuitSteps);
    ExpectTheLevelSaved();
    ExpectAllWellForTheNextStart();

    // A later signal need not wait for the time to run out.
    fs::remove(DataFolder() / "City.ksv");
    LimitThreadsTo(threads + 4);
    EXPECT_THAT(Run(kInLevel, kRasteriser, Signals(SIGINT, true)),
                FieldsAre(128 + SIGINT, Contains(EndsWith("ended at once by a second signal, after saving\n"))));
    EXPECT_LT(Ending(), kQuitSteps);
    ExpectTheLevelSaved();
    ExpectAllWellForTheNextStart();
}

/// The sounds as they are, but for the level's music, which is a pipe that nobody writes: the frame that opens it waits
/// for ever, as a library may.
class StuckFrame : public HostileHost, public WithParamInterface<int> {
protected:
    StuckFrame()
    {
        fs::remove(Folder() / "content");
        fs::create_directory(Folder() / "content");
        for (const auto& entry : fs::directory_iterator(BuildFolder() / "content"))
            fs::create_symlink(entry.path(), Folder() / "content" / entry.path().filename());
        const fs::path sound = BuildFolder() / "content/sound";
        fs::remove(Folder() / "content/sound");
        fs::create_directory(Folder() / "content/sound");
        for (const auto& entry : fs::recursive_directory_iterator(sound)) {
            const fs::path copy = Folder() / "content/sound" / entry.path().lexically_relative(sound);
            if (entry.is_directory())
                fs::create_directory(copy);
            else
                fs::create_symlink(entry.path(), copy);
        }
        fs::remove(Folder() / kMusic);
        mkfifo((Folder() / kMusic).c_str(), S_IRUSR | S_IWUSR);
    }

    /// Whether the game waits for the pipe to be written.
    static bool WaitsForThePipe(pid_t process)
    {
        std::string waitsIn;
        std::ifstream(fmt::format("/proc/{}/wchan", process)) >> waitsIn;
        return waitsIn == "wait_for_partner";
    }

    static constexpr const char* kMusic = "content/sound/music/city.ogg";
};

TEST_P(StuckFrame, EndsAtOnceOnASecondSignalAndSaysThatTheLevelMayNotBeSaved)
{
    const int signal = GetParam();
    EXPECT_THAT(Run("--size 64x64 --scene City", "", Signals(signal, true, WaitsForThePipe)),
                FieldsAre(128 + signal, Contains(EndsWith("the level may not have been saved\n")).Times(1)));
    EXPECT_LT(Ending(), std::chrono::seconds(1));
    UseRealScenes();
    ExpectAllWellForTheNextStart();
}

INSTANTIATE_TEST_SUITE_P(HostileHost, StuckFrame, Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

} // namespace
} // namespace test
