/*
 * Answers simple questions about the state of the devices. Key and button questions pass a
 * ButtonState method to Ask, which calls it on the current keyboard or on every device that has
 * the button. Axis combines held keys, the current pad and the current mouse into single numbers.
 */
#include "engine/input/polling.h"

#include "engine/input/input.h"

namespace engine::Poll {
namespace {

constexpr float kAxisPerPixel = 0.1F;

using Question = bool (ButtonState::*)() const;

bool Ask(Key key, Question question)
{
    const Ref<Keyboard> keyboard = Keyboard::Current();
    return keyboard && (keyboard->Button(key).*question)();
}

bool Ask(MouseButton button, Question question)
{
    const auto devices = Input::Devices();
    return std::any_of(devices.begin(), devices.end(), [=](const Ref<InputDevice>& device) {
        // The left button has the number of Pointer's press control, so a touchscreen can answer
        // for it. Other buttons are asked of mice alone, as those control numbers are a mouse's
        // own.
        const bool hasButton = device.As<Mouse>() || (button == MouseButton::Left && device.As<Pointer>());
        return hasButton && (device->StateOf(Mouse::ControlOf(button)).*question)();
    });
}

Vec2 Steering()
{
    const auto either = [](Key arrow, Key letter) { return IsHeld(arrow) || IsHeld(letter) ? 1.0F : 0.0F; };
    const Vec2 keys{either(Key::RightArrow, Key::D) - either(Key::LeftArrow, Key::A),
                    either(Key::UpArrow, Key::W) - either(Key::DownArrow, Key::S)};
    const Ref<Gamepad> pad = Gamepad::Current();
    // The stick counts only while the keys give zero on both axes: holding D also silences its
    // vertical part, but holding A and D together cancels out and lets it through. Two keys give a
    // full (1, 1), which is not shortened as in InputBinding.
    return keys == Vec2(0) && pad ? pad->Value(PadControl::LeftStick) : keys;
}

Vec2 MouseMotion()
{
    const Ref<Mouse> mouse = Mouse::Current();
    // A move of 30 pixels gives 3.
    return mouse ? mouse->Delta() * kAxisPerPixel : Vec2(0);
}

} // namespace

bool IsHeld(Key key)
{
    return Ask(key, &ButtonState::IsPressed);
}

bool WasPressed(Key key)
{
    return Ask(key, &ButtonState::WasPressedThisFrame);
}

bool WasReleased(Key key)
{
    return Ask(key, &ButtonState::WasReleasedThisFrame);
}

bool IsCtrlHeld()
{
    return IsHeld(Key::LeftCtrl) || IsHeld(Key::RightCtrl);
}

bool IsShiftHeld()
{
    return IsHeld(Key::LeftShift) || IsHeld(Key::RightShift);
}

bool IsHeld(MouseButton button)
{
    return Ask(button, &ButtonState::IsPressed);
}

bool WasPressed(MouseButton button)
{
    return Ask(button, &ButtonState::WasPressedThisFrame);
}

Vec2 PointerPosition()
{
    const Ref<Pointer> pointer = Pointer::Current();
    return pointer ? pointer->Position() : Vec2(0);
}

float Axis(std::string_view name)
{
    if (name == "Horizontal")
        return Steering().x;
    if (name == "Vertical")
        return Steering().y;
    if (name == "Mouse X")
        return MouseMotion().x;
    if (name == "Mouse Y")
        return MouseMotion().y;
    // Names must match exactly, case and space included.
    throw std::invalid_argument(fmt::format("there is no input axis '{}'", name));
}

} // namespace engine::Poll
