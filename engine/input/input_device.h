#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/time.h"

#include <string>
#include <vector>

namespace engine {

enum class DeviceKind { Mouse, Touchscreen, Keyboard, Gamepad };

/// Whether something is held, and whether that began or ended in this frame. Input from outside never does both in
/// one frame: the release of a very short press comes a frame later.
class ButtonState {
public:
    bool IsPressed() const { return _isPressed; }
    bool WasPressedThisFrame() const { return _pressFrame == Time::Frame(); }
    bool WasReleasedThisFrame() const { return _releaseFrame == Time::Frame(); }
    bool ChangedThisFrame() const { return WasPressedThisFrame() || WasReleasedThisFrame(); }

    /// Whether a control pushed this far counts as held. It lets go a little lower than it takes, so as not to chatter.
    bool WouldBePressedAt(float actuation) const;
    void Actuate(float actuation);

private:
    static constexpr uint64_t kNever = ~uint64_t{0};

    uint64_t _pressFrame = kNever;
    uint64_t _releaseFrame = kNever;
    bool _isPressed = false;
};

/// A numbered set of controls. Each holds a vector; a button or trigger uses only its x.
class InputDevice : public Object {
public:
    DeviceKind Kind() const { return _kind; }
    std::string Path() const override { return _name; }
    /// False for a device that code made up.
    bool IsNative() const { return _isNative; }
    bool IsAdded() const { return _isAdded; }

    /// A disabled device lets go of everything and ignores what comes in for it.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Makes it the last used of its kind.
    void MakeCurrent();

    Vec2 ValueOf(int control) const { return _controls.at(control).value; }
    const ButtonState& StateOf(int control) const { return _controls.at(control).button; }
    /// Whether the control tells where something is, rather than how far it is pushed.
    virtual bool IsPosition(int /*control*/) const { return false; }

    /// Takes effect at once, bound actions included. Gives the size of the change.
    float Write(int control, Vec2 value);
    virtual void ReleaseAll();

protected:
    InputDevice(DeviceKind kind, std::string name, size_t controlCount, bool isNative = true);

private:
    friend class Input;

    struct Control {
        Vec2 value{};
        ButtonState button;
    };

    /// Forgets what belonged to the last frame alone.
    virtual void BeginFrame() {}

    DeviceKind _kind;
    std::string _name;
    std::vector<Control> _controls;
    bool _isNative;
    bool _isAdded = false;
    bool _isEnabled = true;
};

/// The value of a button that is down or up.
constexpr Vec2 ButtonValue(bool isDown)
{
    return {isDown ? 1 : 0, 0};
}

} // namespace engine
