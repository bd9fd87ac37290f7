#pragma once

#include "engine/input/input_device.h"

namespace engine {

enum class PadControl {
    ButtonSouth,
    ButtonEast,
    ButtonWest,
    ButtonNorth,
    LeftShoulder,
    RightShoulder,
    LeftStickPress,
    RightStickPress,
    Start,
    Select,
    LeftTrigger,
    RightTrigger,
    LeftStick,
    RightStick,
    Dpad,
};

/// One gamepad, for as long as it is plugged in. It is no pointer: it clicks only through a virtual mouse.
class Gamepad : public InputDevice {
public:
    Gamepad();

    /// The one that was used last, if there is any.
    static Ref<Gamepad> Current();
    /// What a control reads for a raw value: nothing near its rest, where worn pads drift, and never more than 1.
    static Vec2 WithDeadZone(Vec2 raw);

    Vec2 Value(PadControl control) const { return ValueOf(static_cast<int>(control)); }
    const ButtonState& Button(PadControl control) const { return StateOf(static_cast<int>(control)); }
};

} // namespace engine
