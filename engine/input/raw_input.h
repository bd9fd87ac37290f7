#pragma once

#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"

#include <variant>

/// Input as it comes in, from the system or from a test. Positions are screen points.
namespace engine::Raw {

struct MouseMove {
    Vec2 position{};
    /// False where the window changed under a pointer that stood still: the mouse then stands elsewhere on the screen,
    /// but nobody used it.
    bool isMovement = true;
};

struct MousePress {
    MouseButton button{};
    bool isDown = false;
};

struct MouseWheel {
    Vec2 notches{};
};

/// A key that goes down while it is down repeats.
struct KeyPress {
    Key key{};
    bool isDown = false;
};

struct Text {
    std::string text;
};

enum class TouchPhase { Began, Moved, Ended };

struct Touch {
    int64_t finger = 0;
    TouchPhase phase{};
    Vec2 position{};
};

struct PadPlug {
    int pad = 0;
    bool isPlugged = false;
};

struct PadMove {
    int pad = 0;
    PadControl control{};
    Vec2 value{};
};

/// No release will be reported for what is held now.
struct FocusLoss {};

using Event = std::variant<MouseMove, MousePress, MouseWheel, KeyPress, Text, Touch, PadPlug, PadMove, FocusLoss>;

} // namespace engine::Raw
