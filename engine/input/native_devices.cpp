/*
 * Translates raw events into writes on the mouse, keyboard, touchscreen and pads. MustWait picks
 * the Waits overload for an event and changes nothing; Apply picks the Take overload and does not
 * ask whether the event should have waited, so the caller has to ask first. Mouse, key and pad
 * changes pass through Report, which also makes the device current. `_buttonFrame` is shared:
 * Report and touches set it, and focus loss and unplugging wait on it.
 */
#include "engine/input/native_devices.h"

#include "engine/base/enum_values.h"
#include "engine/input/input.h"

#include <utility>

namespace engine {
namespace {

bool Listens(const InputDevice& device)
{
    return device.IsAdded() && device.IsEnabled();
}

// If a key went down in this frame, its release has value 0 and would flip the button back, so it
// waits. A repeated press at 1 agrees with the state and passes.
bool WouldUndoChange(const ButtonState& button, Vec2 value)
{
    return button.ChangedThisFrame() && button.WouldBePressedAt(glm::length(value)) != button.IsPressed();
}

} // namespace

NativeDevices::NativeDevices()
{
    Input::AddDevice(_mouse);
    Input::AddDevice(_keyboard);
}

bool NativeDevices::MustWait(const Raw::Event& event) const
{
    return std::visit([this](const auto& each) { return this->Waits(each); }, event);
}

void NativeDevices::Apply(const Raw::Event& event)
{
    std::visit([this](const auto& each) { Take(each); }, event);
}

bool NativeDevices::Waits(const Raw::MouseMove& move) const
{
    constexpr auto kButtons = EnumValues<MouseButton>();
    const auto changed = [this](MouseButton button) { return _mouse.Button(button).ChangedThisFrame(); };
    // Whoever handles a click in this frame should still find the pointer where the click
    // happened. A report of the same position may pass.
    return move.position != _mouse.Position() && std::any_of(kButtons.begin(), kButtons.end(), changed);
}

bool NativeDevices::Waits(const Raw::MousePress& press) const
{
    return WouldUndoChange(_mouse.Button(press.button), ButtonValue(press.isDown));
}

bool NativeDevices::Waits(const Raw::KeyPress& press) const
{
    return WouldUndoChange(_keyboard.Button(press.key), ButtonValue(press.isDown));
}

bool NativeDevices::Waits(const Raw::Touch& touch) const
{
    // A finger that landed in this frame holds back its moves as well as its lift.
    if (const Ref<Finger> held = _touchscreen.FindHeld(touch.finger))
        return held->press.WasPressedThisFrame();
    // A new finger would take over the controls of one that has just lifted.
    const auto fingers = _touchscreen.Fingers();
    return std::any_of(fingers.begin(), fingers.end(), [](const auto& finger) { return !finger->press.IsPressed(); });
}

bool NativeDevices::Waits(const Raw::PadMove& move) const
{
    const auto pad = _pads.find(move.pad);
    // Uses the dead zone just as Take does, so that both judge the same value.
    return pad != _pads.end() && WouldUndoChange(pad->second.Button(move.control), Gamepad::WithDeadZone(move.value));
}

void NativeDevices::Take(const Raw::MouseMove& move)
{
    if (!Listens(_mouse))
        return;
    // Until the first report nobody knows where the mouse is, so that one is no movement.
    const bool hasMovedBefore = std::exchange(_hasMouseMoved, true);
    if (!move.isMovement) {
        // Not reported, so that a player on a pad or a screen keeps that as the device in use.
        _mouse.Write(Mouse::kPosition, move.position);
        return;
    }
    // Moves within a frame add up: from x = 10, reports of 13 and 18 give 3 and then 8. This has
    // to come before the new position is written, as it subtracts the old one.
    if (hasMovedBefore)
        _mouse.Write(Mouse::kDelta, _mouse.Delta() + move.position - _mouse.Position());
    Report(_mouse, Mouse::kPosition, move.position);
}

void NativeDevices::Take(const Raw::MousePress& press)
{
    Report(_mouse, Mouse::ControlOf(press.button), ButtonValue(press.isDown));
}

void NativeDevices::Take(const Raw::MouseWheel& wheel)
{
    // Adds to what this frame has so far: one notch gives 120, a second 240.
    Report(_mouse, Mouse::kScroll, _mouse.Scroll() + wheel.notches * Mouse::kScrollPerNotch);
}

void NativeDevices::Take(const Raw::KeyPress& press)
{
    // Added even when the key is already down, so repeats reach text entry although Write ignores
    // them. It precedes Report so that listeners to the event find the keystroke.
    if (press.isDown && Listens(_keyboard))
        _keyboard.AddKeystroke({.key = press.key});
    Report(_keyboard, static_cast<int>(press.key), ButtonValue(press.isDown));
}

void NativeDevices::Take(const Raw::Text& text)
{
    if (!Listens(_keyboard))
        return;
    _keyboard.AddKeystroke({.text = text.text});
    Input::Get().reported.Raise(_keyboard, {});
}

void NativeDevices::Take(const Raw::Touch& touch)
{
    const Ref<Finger> held = _touchscreen.FindHeld(touch.finger);
    if (!_touchscreen.IsEnabled() || (!held && touch.phase != Raw::TouchPhase::Began))
        return;
    // The constructor adds only the mouse and the keyboard; the touchscreen joins when it is first
    // touched.
    Input::AddDevice(_touchscreen);
    _touchscreen.MakeCurrent();
    if (touch.phase != Raw::TouchPhase::Moved)
        _buttonFrame = Time::Frame();

    const auto& isOverInterface = Input::Get().isOverInterface;
    if (held)
        _touchscreen.Move(*held, touch.position);
    else
        _touchscreen.Land(touch.finger, touch.position, isOverInterface && isOverInterface(touch.position));
    // `held` is set here, because an end for an unknown finger has returned above. The finger
    // moves to its last position before it lifts.
    if (touch.phase == Raw::TouchPhase::Ended)
        _touchscreen.Lift(*held);
    Input::Get().reported.Raise(_touchscreen, {});
}

void NativeDevices::Take(const Raw::PadPlug& plug)
{
    if (plug.isPlugged) {
        Input::AddDevice(_pads[plug.pad]);
    } else if (const auto pad = _pads.find(plug.pad); pad != _pads.end()) {
        // Input has to let go of the pad before the erase destroys it.
        Input::RemoveDevice(pad->second);
        _pads.erase(pad);
    }
}

void NativeDevices::Take(const Raw::PadMove& move)
{
    if (const auto pad = _pads.find(move.pad); pad != _pads.end())
        Report(pad->second, static_cast<int>(move.control), Gamepad::WithDeadZone(move.value));
}

void NativeDevices::Take(const Raw::FocusLoss& /*loss*/)
{
    _mouse.ReleaseAll();
    _keyboard.ReleaseAll();
    _touchscreen.ReleaseAll();
    for (auto& [number, pad] : _pads)
        pad.ReleaseAll();
}

void NativeDevices::Report(InputDevice& device, int control, Vec2 value)
{
    if (!Listens(device))
        return;
    // Compared before the write, which would make both equal. A pad resting in its dead zone thus
    // does not become current, and actions notified by the write already see the new device order.
    if (value != device.ValueOf(control))
        device.MakeCurrent();
    const float change = device.Write(control, value);
    // Positions are left out because their length drives a button state too: (300, 200) is far
    // beyond the press point but presses nothing.
    if (!device.IsPosition(control) && device.StateOf(control).ChangedThisFrame())
        _buttonFrame = Time::Frame();
    Input::Get().reported.Raise(device, {.isState = true, .change = change});
}

} // namespace engine
