#pragma once

#include "engine/input/input.h"
#include "tests/support/stage.h"

namespace test {

// The test library has matchers of these names.
using engine::Key;
using engine::Pointer;

} // namespace test

/// Plays the player. Points are screen points.
namespace test::Feed {

// These only queue: the stage's next frame sees them.

void MouseMove(Vec2 point);
void MouseDown(MouseButton button = MouseButton::Left);
void MouseUp(MouseButton button = MouseButton::Left);
/// Above 0 is away from the user.
void Wheel(float notches);

void TouchDown(Vec2 point, int finger = 0);
void TouchMove(Vec2 point, int finger = 0);
void TouchUp(Vec2 point, int finger = 0);

void KeyDown(Key key);
void KeyUp(Key key);
void Type(std::string text);

void PlugPad(int pad = 0);
void UnplugPad(int pad = 0);
/// These plug the pad in first, if need be.
void PadDown(PadControl button, int pad = 0);
void PadUp(PadControl button, int pad = 0);
void PadStick(Vec2 tilt, PadControl stick = PadControl::LeftStick, int pad = 0);

void Resize(Vec2Int pixels);
void Focus(bool hasFocus);

// These run a frame for each step, so that all is over when they return.

void Click(Stage& stage, Vec2 point, MouseButton button = MouseButton::Left);
void Tap(Stage& stage, Vec2 point);
void Press(Stage& stage, Key key);
void Press(Stage& stage, PadControl button);

} // namespace test::Feed
