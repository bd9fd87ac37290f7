#pragma once

#include "minigames/piano/melody.h"
#include "tests/playthrough/hand.h"

namespace test {

/// Where a key of the melody game shows.
Vec2 ScreenPointOf(Note note);

/// Waits for the player's turn, and taps the melody that the hand has played.
[[nodiscard]] testing::AssertionResult RepeatMelody(Hand& hand);

/// Waits for the piano scene, repeats every melody, and waits until the next scene has loaded.
[[nodiscard]] testing::AssertionResult SolvePiano(Hand& hand);

} // namespace test
