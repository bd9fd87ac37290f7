#pragma once

#include "tests/playthrough/hand.h"

namespace test {

/// Waits for the race, taps the turtle over the line, and waits until the next scene has loaded.
[[nodiscard]] testing::AssertionResult SolveTurtleRace(Hand& hand);

} // namespace test
