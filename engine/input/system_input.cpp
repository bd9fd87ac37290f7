/*
 * Translates SDL events into raw input and queues it on Input. Pump passes the window's events to
 * Translate, which picks a helper by event type; keys and buttons without an entry in the tables
 * give no press. Pads need memory: _pads has an entry from plug to unplug with the last vectors of
 * the pad, because SDL reports one axis at a time while raw input carries whole vectors. When the
 * events are done, Pump adds a mouse move that is no movement if the screen has changed shape.
 */
#include "engine/input/system_input.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/window/screen.h"
#include "engine/window/window.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

// Keyed by scancode, which is the key's place on the keyboard and not what the layout prints on
// it. Both Enter keys give the same Key.
const std::map<int, Key> kNamedKeys{
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

const std::map<int, MouseButton> kMouseButtons{
    {SDL_BUTTON_LEFT, MouseButton::Left},     {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle}, {SDL_BUTTON_X1, MouseButton::Back},
    {SDL_BUTTON_X2, MouseButton::Forward},
};

const std::map<int, PadControl> kPadButtons{
    {SDL_CONTROLLER_BUTTON_A, PadControl::ButtonSouth},
    {SDL_CONTROLLER_BUTTON_B, PadControl::ButtonEast},
    {SDL_CONTROLLER_BUTTON_X, PadControl::ButtonWest},
    {SDL_CONTROLLER_BUTTON_Y, PadControl::ButtonNorth},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadControl::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadControl::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadControl::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadControl::RightStickPress},
    {SDL_CONTROLLER_BUTTON_START, PadControl::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadControl::Select},
};

/// One side of one of a pad's controls. The system's y points down.
struct PadSide {
    PadControl control;
    // 0 for x, 1 for y.
    int component;
    // For an axis, -1 turns the system's downward y upward; for a button of the d-pad it is the
    // direction that the press stands for.
    float sign;
};

// A trigger has one side only, so its y stays 0.
const std::map<int, PadSide> kPadAxes{
    {SDL_CONTROLLER_AXIS_LEFTX, {PadControl::LeftStick, 0, 1}},
    {SDL_CONTROLLER_AXIS_LEFTY, {PadControl::LeftStick, 1, -1}},
    {SDL_CONTROLLER_AXIS_RIGHTX, {PadControl::RightStick, 0, 1}},
    {SDL_CONTROLLER_AXIS_RIGHTY, {PadControl::RightStick, 1, -1}},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, {PadControl::LeftTrigger, 0, 1}},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, {PadControl::RightTrigger, 0, 1}},
};

const std::map<int, PadSide> kDpadButtons{
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {PadControl::Dpad, 0, -1}},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {PadControl::Dpad, 0, 1}},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {PadControl::Dpad, 1, -1}},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, {PadControl::Dpad, 1, 1}},
};

// Changes one side and queues the whole vector. With the left stick at (0.5, 0), a report of -1 on
// its y axis queues (0.5, 1).
void MoveSide(int pad, std::map<PadControl, Vec2>& vectors, const PadSide& side, float value)
{
    // An existing vector is left as it is, which keeps the other side's last value; a control that
    // reports for the first time starts at zero.
    Vec2& vector = vectors.try_emplace(side.control, 0.0F).first->second;
    vector[side.component] = side.sign * value;
    Input::Queue(Raw::PadMove{pad, side.control, vector});
}

void QueueClipboard()
{
    // SDL allocates the text and must free it, which the deleter does on either way out.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text && *text != '\0')
        Input::Queue(Raw::Text{text.get()});
}

// Queues the press or release, then the clipboard's text if the press was Ctrl+V, so that a reader
// gets the key before the pasted text.
void QueueKey(const SDL_KeyboardEvent& event)
{
    const bool isDown = event.state == SDL_PRESSED;
    // SDL numbers A to Z, then 1 to 9, then 0 without a gap. The cast below needs Key to begin
    // with A at 0 in that same order: B gives 1, the digit 1 gives 26, the digit 0 gives 35.
    const int code = event.keysym.scancode;
    // Letters and digits are in the same order on both sides.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0)
        Input::Queue(Raw::KeyPress{static_cast<Key>(code - SDL_SCANCODE_A), isDown});
    else if (const auto key = kNamedKeys.find(code); key != kNamedKeys.end())
        Input::Queue(Raw::KeyPress{key->second, isDown});
    // This looks at the layout's letter and not at the place of the key, so pasting follows the V
    // of the user's keyboard. Repeats count as down, so holding the keys pastes again.
    if (isDown && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0)
        QueueClipboard();
}

// SDL also makes mouse events out of touches. Those are dropped here, as the finger is queued as a
// touch and would otherwise count twice.
void QueueMouseMove(Uint32 mouse, Vec2Int windowPoint)
{
    if (mouse != SDL_TOUCH_MOUSEID)
        Input::Queue(Raw::MouseMove{Screen::Get().FromWindowPoint(windowPoint)});
}

void QueueMouseButton(const SDL_MouseButtonEvent& event)
{
    // The position goes first, so that the press is taken where the click happened even if no
    // motion was reported before it.
    QueueMouseMove(event.which, {event.x, event.y});
    const auto button = kMouseButtons.find(event.button);
    if (event.which != SDL_TOUCH_MOUSEID && button != kMouseButtons.end())
        Input::Queue(Raw::MousePress{button->second, event.state == SDL_PRESSED});
}

void QueueTouch(const SDL_TouchFingerEvent& event, Raw::TouchPhase phase)
{
    // Fingers on a touchpad are no points on the screen.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
    // Both kinds of indirect device report fingers that lie on a pad away from the screen.
    const bool isIndirect = type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    // SDL can make touches out of the mouse as well, under an id of their own. Real ones come as
    // fractions from 0 to 1 with y down: on a screen of 1920 by 1080, (0.25, 0.25) becomes (480,
    // 810).
    if (event.touchId != SDL_MOUSE_TOUCHID && !isIndirect)
        Input::Queue(Raw::Touch{event.fingerId, phase, Vec2(event.x, 1 - event.y) * Vec2(Screen::Size())});
}

} // namespace

// Starting from the present count keeps the first Pump from reacting to reshapes that happened
// earlier.
SystemInput::SystemInput() : _reshapes(Screen::Reshapes())
{
    // A failure costs only the gamepads; keyboard, mouse and touch go on working.
    if (Window::Get().IsOnDisplay() && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("gamepads are not available: {}", SDL_GetError());
}

void SystemInput::Pump()
{
    Window::Get().PumpEvents([this](const SDL_Event& event) { Translate(event); });
    // The system tells of the pointer only when it moves, and a window that changes shape under it does not move it.
    const int reshapes = Screen::Reshapes();
    // The new count is stored even if there is no pointer to report, so one reshape is not looked
    // at twice. Several reshapes between two calls give a single move.
    if (std::exchange(_reshapes, reshapes) != reshapes)
        if (const std::optional<Vec2> pointer = Screen::PointerPosition())
            Input::Queue(Raw::MouseMove{.position = *pointer, .isMovement = false});
}

void SystemInput::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return QueueKey(event.key);
    case SDL_TEXTINPUT: return Input::Queue(Raw::Text{event.text.text});
    case SDL_MOUSEMOTION: return QueueMouseMove(event.motion.which, {event.motion.x, event.motion.y});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return QueueMouseButton(event.button);
    case SDL_MOUSEWHEEL: return Input::Queue(Raw::MouseWheel{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN: return QueueTouch(event.tfinger, Raw::TouchPhase::Began);
    case SDL_FINGERMOTION: return QueueTouch(event.tfinger, Raw::TouchPhase::Moved);
    case SDL_FINGERUP: return QueueTouch(event.tfinger, Raw::TouchPhase::Ended);
    // Here SDL gives a device index, but with removals, axes and buttons it gives the instance id.
    // Plug converts the one into the other.
    case SDL_CONTROLLERDEVICEADDED: return Plug(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return Unplug(event.cdevice.which);
    case SDL_CONTROLLERAXISMOTION:
        // Scales to a full deflection of 1; a raw 16384 gives about 0.5.
        return MovePadAxis(event.caxis.which, event.caxis.axis, event.caxis.value / float{SDL_JOYSTICK_AXIS_MAX});
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return PressPadButton(event.cbutton.which, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Input::Queue(Raw::FocusLoss{});
        return;
    default: return;
    }
}

void SystemInput::Plug(int deviceIndex)
{
    // An index can pass to another device when one is unplugged. The instance id stays the same
    // while the pad is connected, so it is the key of _pads and the number in raw input.
    const int pad = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // The test for a known pad comes first: SDL counts how often a controller is opened, and
    // Unplug closes it once.
    if (_pads.contains(pad) || SDL_GameControllerOpen(deviceIndex) == nullptr)
        return;
    _pads.try_emplace(pad);
    Input::Queue(Raw::PadPlug{pad, true});
}

void SystemInput::Unplug(int pad)
{
    // A device that was never opened here has nothing to close and was never reported as plugged.
    if (_pads.erase(pad) == 0)
        return;
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad));
    Input::Queue(Raw::PadPlug{pad, false});
}

void SystemInput::MovePadAxis(int pad, int axis, float value)
{
    // Without the first test, the index operator would create an entry for an unknown pad, and a
    // later Plug would take it for one already open.
    if (_pads.contains(pad) && kPadAxes.contains(axis))
        MoveSide(pad, _pads[pad], kPadAxes.at(axis), value);
}

// Plain buttons need no stored vector and go out directly. The four buttons of the d-pad are
// merged into one control, so pressing up from rest queues (0, 1).
void SystemInput::PressPadButton(int pad, int button, bool isDown)
{
    if (kPadButtons.contains(button))
        Input::Queue(Raw::PadMove{pad, kPadButtons.at(button), ButtonValue(isDown)});
    else if (_pads.contains(pad) && kDpadButtons.contains(button))
        MoveSide(pad, _pads[pad], kDpadButtons.at(button), isDown ? 1 : 0);
}

} // namespace engine
