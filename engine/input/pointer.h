#pragma once

#include "engine/input/input_device.h"

namespace engine {

/// A device that points at the screen and presses on it: a mouse or a touchscreen.
class Pointer : public InputDevice {
public:
    enum Control { kPosition, kDelta, kPress, kPointerControlCount };

    /// The one that was used last, if there is any.
    static Ref<Pointer> Current();

    /// A screen point.
    Vec2 Position() const { return ValueOf(kPosition); }
    /// How far it moved in this frame.
    Vec2 Delta() const { return ValueOf(kDelta); }
    /// The left button, or the primary touch.
    const ButtonState& Press() const { return StateOf(kPress); }

    bool IsPosition(int control) const override { return control == kPosition; }

protected:
    using InputDevice::InputDevice;

    void BeginFrame() override { Write(kDelta, {}); }
};

} // namespace engine
