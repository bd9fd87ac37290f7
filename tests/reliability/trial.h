#pragma once

#include "engine/base/random.h"

#include <string>

/// What the seeded trials share. They run in a short form, or else VESK2_SOAK percent of the long one.
/// VESK2_SEED picks other dice.
namespace test::Trial {

/// The long form's count is divided among this many tests.
int Rounds(int shortForm, int longForm, int tests = 1);

/// Dice of the running test's own, the same in every run with one seed.
engine::RandomGenerator Dice();

/// Keeps the running test's latest input under evidence/ in the build folder, where it outlives a crash.
void LeaveEvidence(const std::string& fileName, const std::string& bytes);

template <class List>
auto PickFrom(const List& list, engine::RandomGenerator& dice)
{
    return *std::next(std::begin(list), dice.Range(0, static_cast<int>(std::size(list))));
}

} // namespace test::Trial
