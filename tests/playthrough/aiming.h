#pragma once

#include "tests/playthrough/hand.h"

namespace test {

/// Whether a hand can point there without touching the screen's edge.
bool IsOnScreen(Vec2 point);
/// The object that would take a click at that point; empty when nothing would.
Ref<SceneObject> ClickTakerAt(Vec2 point);

/// The screen rectangle round the first collider on or below the object; without one, only its middle.
Rect ScreenAreaOf(const SceneObject& object);
/// Those of `count` by `count` points over that area where a click goes to the object, from the middle outward.
std::vector<Vec2> TapPointsOf(const SceneObject& object, int count = 9);
/// Says what is in the way of a tap on the middle of the object.
std::string WhatCovers(const SceneObject& object);

/// Taps where a ray reaches the object, following it if it moves. False, without a tap, when there is no such point.
[[nodiscard]] bool TapOn(Hand& hand, const SceneObject& object);

} // namespace test
