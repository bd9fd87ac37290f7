/*
 * Decides how long the seeded tests run, which dice they get and where their input is kept. The
 * running test's name goes into both the seed and the evidence path, so Dice and LeaveEvidence
 * work only while a test runs.
 */
#include "tests/reliability/trial.h"

#include "tests/support/folders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace test::Trial {
namespace {

std::string TestName()
{
    return testing::UnitTest::GetInstance()->current_test_info()->name();
}

} // namespace

int Rounds(int shortForm, int longForm, int tests)
{
    const char* percent = std::getenv("VESK2_SOAK");
    // With VESK2_SOAK at 10, a long form of 200 for one test gives 20 rounds. Rounding up keeps at
    // least one round for any share above 0.
    return percent == nullptr ? shortForm : static_cast<int>(std::ceil(std::stod(percent) * longForm / tests / 100));
}

engine::RandomGenerator Dice()
{
    const char* chosen = std::getenv("VESK2_SEED");
    uint64_t seed = chosen == nullptr ? 0 : std::stoull(chosen);
    for (const char letter : TestName())
        seed = seed * 31 + letter;
    return engine::RandomGenerator(seed);
}

void LeaveEvidence(const std::string& fileName, const std::string& bytes)
{
    const std::filesystem::path file = BuildFolder() / "evidence" / TestName();
    // A parameterised test has a slash in its name, so its evidence lies one folder deeper.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << fileName << '\n' << bytes;
}

} // namespace test::Trial
