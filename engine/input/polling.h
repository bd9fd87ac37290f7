#pragma once

#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"

#include <string_view>

/// Asks about input without an action or a device. Where a device is missing, nothing is held and nothing moves.
namespace engine::Poll {

bool IsHeld(Key key);
/// In this frame.
bool WasPressed(Key key);
bool WasReleased(Key key);
bool IsCtrlHeld();
bool IsShiftHeld();

/// On any mouse. Here the primary touch counts as the left button.
bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);

/// The screen point of the pointer that was used last.
Vec2 PointerPosition();

/// "Horizontal" and "Vertical" are -1..1 from the arrows, WASD and the left stick; "Mouse X" and "Mouse Y" are a tenth
/// of the pixels moved in this frame. Throws for another name.
float Axis(std::string_view name);

} // namespace engine::Poll
