#pragma once

#include "tests/playthrough/hand.h"

namespace test {

/// Waits for the scene, taps every difference, on the two paintings in turn, and waits until the next scene has loaded.
[[nodiscard]] testing::AssertionResult SolveSpotTheDifference(Hand& hand);

} // namespace test
