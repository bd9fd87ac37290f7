#include "engine/storage/save_store.h"
#include "tests/reliability/trial.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"
#include "tests/support/matchers.h"

#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace test {
namespace {

constexpr std::array kFiles{"Global.ksv", "Level.ksv"};
constexpr int kKeys = 200;

/// Every key of a version holds the version's number.
void SaveVersion(SaveStore& store, int version)
{
    for (const char* file : kFiles)
        store.WriteGroup(file, [&] {
            for (int key = 0; key < kKeys; ++key)
                store.Save(std::to_string(key), version);
        });
}

std::vector<int> ReadKeys(SaveStore& store, const std::string& file)
{
    std::vector<int> values(kKeys);
    store.Select(file);
    for (int key = 0; key < kKeys; ++key)
        values[key] = store.Load(std::to_string(key), -1);
    return values;
}

class KilledSaves : public Test {
protected:
    ~KilledSaves() override { munmap(finished, sizeof *finished); }

    /// Lets a process finish one save, and kills it in one of the next few.
    void KillWhileSaving()
    {
        const int before = *finished;
        const auto start = std::chrono::steady_clock::now();
        const pid_t saver = fork();
        ASSERT_NE(saver, -1);
        if (saver == 0)
            for (SaveStore store(folder.Path());; ++*finished)
                SaveVersion(store, *finished + 1);

        while (*finished == before)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * dice.Range(0.0F, 1.0F));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
    }

    LogCapture log;
    TemporaryFolder folder;
    RandomGenerator dice = Trial::Dice();
    /// The last version that the saver finished, in memory that both processes see.
    std::atomic<int>* finished =
        new (mmap(nullptr, sizeof *finished, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            std::atomic<int>(0);
};

TEST_F(KilledSaves, LeaveEveryFileWholeInItsOldOrItsNewVersion)
{
    for (int round = Trial::Rounds(40, 1000); round > 0 && !HasFailure(); --round) {
        KillWhileSaving();
        SaveStore store(folder.Path());
        for (const char* file : kFiles)
            EXPECT_THAT(ReadKeys(store, file), AnyOf(Each(finished->load()), Each(*finished + 1))) << file;
        // Falling back on a previous version would have been reported.
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
    }
}

} // namespace
} // namespace test
