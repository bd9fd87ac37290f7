#pragma once

#include "tests/playthrough/hand.h"

class OneStrokePuzzle;

namespace test {

/// The holes to visit, in order, to sew every seam once; none when that cannot be done.
std::vector<int> FindStroke(const OneStrokePuzzle& puzzle);

/// Sews the puzzle that is showing in one drag.
void StitchPuzzle(Hand& hand);

/// Waits for the stitching scene, sews all its puzzles, and waits until the next scene has loaded.
/// It reads the scene only to aim.
[[nodiscard]] testing::AssertionResult SolveStitching(Hand& hand);

} // namespace test
