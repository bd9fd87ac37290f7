#pragma once

#include "tests/support/feed.h"

namespace test {

/// Where the middle of an object's rectangle, or else its position, shows on the screen.
engine::Vec2 ScreenPointOf(const engine::SceneObject& object);
engine::Vec2 ScreenPointOf(const std::string& objectName);

/// Clicks there with the mouse. Whatever lies in front gets the click, as it would a player's.
void ClickOn(Stage& stage, const std::string& objectName);

/// The path and words of every text on a showing canvas that does not fit its rectangle. Input fields scroll, and
/// are left out.
std::vector<std::string> OverflowingTexts();

} // namespace test
