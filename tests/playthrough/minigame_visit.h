#pragma once

#include "tests/playthrough/hand.h"

namespace test {

/// Waits until the scene has come in and is uncovered, plays, and waits until the next scene has loaded.
[[nodiscard]] testing::AssertionResult VisitMinigame(Hand& hand, const std::string& scene,
                                                     const std::function<void()>& play);

} // namespace test
