#pragma once

#include "tests/support/stage.h"

namespace test {

// These run the longest frames that the clock allows, since nothing is being aimed at meanwhile.

void Wait(Stage& stage, float seconds);
/// False if the condition still does not hold after that much game time.
bool WaitUntil(Stage& stage, const std::function<bool()>& condition, float mostSeconds);
/// Waits until the game takes input: no loading screen, cutscene, passage or camera blend. False if it does not.
bool WaitForTurn(Stage& stage, float mostSeconds = 120);
/// Waits until a camera that follows the avatar has caught up.
void WaitForCamera(Stage& stage);

/// Whether the game takes input in this frame.
bool IsPlayersTurn();

const std::string& SceneName();
bool IsInLevel();
bool IsInMenu();

} // namespace test
