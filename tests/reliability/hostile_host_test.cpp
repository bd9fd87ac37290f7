#include "tests/support/program.h"

#include <csignal>

namespace test {
namespace {

/// The real program, on a machine that takes its terminal away, stops reading its log or starts no threads.
class HostileHost : public Program {
protected:
    HostileHost() { UseRealScenes(); }

    void ExpectTheLevelSaved() { EXPECT_THAT(ReadFiles(DataFolder())["City.ksv"], HasSubstr("QuestData")); }
};

TEST_F(HostileHost, SavesTheLevelOnAHangUp)
{
    EXPECT_THAT(Run("--size 64x64 --scene City", "", Signal(SIGHUP)), RanCleanly());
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

} // namespace
} // namespace test
