/*
 * Keeps the values of a device's controls and the pressed state derived from them. Changes go
 * through Write, which updates the value and its button before it notifies bound actions, so those
 * see the new state.
 */
#include "engine/input/input_device.h"

#include "engine/input/input.h"

namespace engine {
namespace {

constexpr float kPressPoint = 0.5F;
constexpr float kReleasePoint = 0.375F;

} // namespace

bool ButtonState::WouldBePressedAt(float actuation) const
{
    // With a press point of 0.5 and a release point of 0.375, a trigger at 0.4 stays held if it
    // was held, but does not begin a press.
    return actuation >= (_isPressed ? kReleasePoint : kPressPoint);
}

void ButtonState::Actuate(float actuation)
{
    if (WouldBePressedAt(actuation) == _isPressed)
        return;
    _isPressed = !_isPressed;
    (_isPressed ? _pressFrame : _releaseFrame) = Time::Frame();
}

InputDevice::InputDevice(DeviceKind kind, std::string name, size_t controlCount, bool isNative)
    : _kind(kind), _name(std::move(name)), _controls(controlCount), _isNative(isNative)
{
}

void InputDevice::SetEnabled(bool enabled)
{
    if (enabled == _isEnabled)
        return;
    _isEnabled = enabled;
    // The flag is already off here, so bindings that are notified by the releases no longer hear
    // this device.
    if (!enabled)
        ReleaseAll();
    Input::Get().deviceChanged.Raise(*this, enabled ? DeviceChange::Enabled : DeviceChange::Disabled);
}

void InputDevice::MakeCurrent()
{
    Input::Get().BringToFront(*this);
}

float InputDevice::Write(int control, Vec2 value)
{
    Control& written = _controls.at(control);
    if (value == written.value)
        return 0;
    const float change = glm::distance(value, written.value);
    written.value = value;
    written.button.Actuate(glm::length(value));
    if (_isAdded)
        Input::Get().NotifyActions(*this, control);
    return change;
}

void InputDevice::ReleaseAll()
{
    // Positions stay, since a pointer is still somewhere when nothing is held.
    for (int control = 0; control < std::ssize(_controls); ++control)
        if (!IsPosition(control))
            Write(control, {});
}

} // namespace engine
