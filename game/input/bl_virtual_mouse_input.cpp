/*
 * Drives a second mouse device from input actions and keeps a visible cursor on it. On each input
 * update, UpdateMotion rescales the position after a change of screen size, turns the stick into
 * motion through RampUp and MoveBy, and writes the scroll value. PlaceAt then carries a moved
 * position to the device and to either the system's cursor or the cursor object. Buttons take a
 * separate path, from the actions' notifications through OnButton to the device. A system mouse
 * that was taken over is handed back on disabling or on a change of mode.
 */
#include "game/input/bl_virtual_mouse_input.h"

#include "engine/input/input.h"
#include "engine/window/screen.h"
#include "game/frontend/global_game_settings.h"

#include <utility>

using namespace engine;

void BLVirtualMouseInput::Describe(Type<BLVirtualMouseInput>& type)
{
    using Self = BLVirtualMouseInput;
    type.Field("m_CursorMode", &Self::m_CursorMode)
        .Field("m_CursorTransform", &Self::m_CursorTransform)
        .Field("_cursorDistanceFloatVariable", &Self::_cursorDistanceFloatVariable)
        .Field("_cursorDistance", &Self::_cursorDistance)
        .Field("_cursorMaxSpeed", &Self::_cursorMaxSpeed)
        .Field("_cursorMinSpeed", &Self::_cursorMinSpeed)
        .Field("_cursorRampUpDuration", &Self::_cursorRampUpDuration)
        .Field("_cursorRampUpEase", &Self::_cursorRampUpEase)
        .Field("_bottomScreenOffsetPercentage", &Self::_bottomScreenOffsetPercentage)
        .Field("_camera", &Self::_camera)
        .Field("m_ScrollSpeed", &Self::m_ScrollSpeed)
        .Field("m_StickAction", &Self::m_StickAction)
        .Field("m_LeftButtonAction", &Self::m_LeftButtonAction)
        .Field("m_MiddleButtonAction", &Self::m_MiddleButtonAction)
        .Field("m_RightButtonAction", &Self::m_RightButtonAction)
        .Field("m_ForwardButtonAction", &Self::m_ForwardButtonAction)
        .Field("m_BackButtonAction", &Self::m_BackButtonAction)
        .Field("m_ScrollWheelAction", &Self::m_ScrollWheelAction)
        .Field("Sensitivity", &Self::Sensitivity);
}

void BLVirtualMouseInput::SetCursorMode(CursorMode mode)
{
    if (std::exchange(m_CursorMode, mode) == mode)
        return;
    GiveBackHardwareCursor();
    // While disabled it has no pointer to offer in the system mouse's place.
    if (mode == CursorMode::HardwareCursorIfAvailable && IsActiveAndEnabled())
        TakeOverHardwareCursor();
}

void BLVirtualMouseInput::OnEnabled()
{
    // On the first enabling there is no virtual mouse yet, so TakeOverHardwareCursor skips its
    // warp; the one below follows once the position has been centred.
    if (m_CursorMode == CursorMode::HardwareCursorIfAvailable)
        TakeOverHardwareCursor();
    if (!m_VirtualMouse)
        m_VirtualMouse = std::make_unique<Mouse>("VirtualMouse");
    Input::AddDevice(*m_VirtualMouse);

    _screenSize = Screen::Size();
    if (m_CursorTransform) {
        m_VirtualMouse->Write(Mouse::kPosition, _screenSize / 2.0F);
        if (m_SystemMouse)
            Screen::WarpCursor(m_VirtualMouse->Position());
    }
    Input::Get().updated.Add(*this, &BLVirtualMouseInput::UpdateMotion);
    SetButtonsHeard(true);
    SetActionsEnabled(true);
}

void BLVirtualMouseInput::OnDisabled()
{
    Input::RemoveDevice(*m_VirtualMouse);
    GiveBackHardwareCursor();
    Input::Get().updated.Remove(*this);
    // Disabled before the listeners go: a button held down is then cancelled while OnButton still
    // hears it, and is written as released.
    SetActionsEnabled(false);
    SetButtonsHeard(false);
}

std::array<Ref<InputAction>, 5> BLVirtualMouseInput::ButtonActions() const
{
    return {m_LeftButtonAction.Action(), m_RightButtonAction.Action(), m_MiddleButtonAction.Action(),
            m_ForwardButtonAction.Action(), m_BackButtonAction.Action()};
}

void BLVirtualMouseInput::SetActionsEnabled(bool enabled)
{
    const auto set = [enabled](const Ref<InputAction>& action) {
        if (action)
            enabled ? action->Enable() : action->Disable();
    };
    set(m_StickAction.Action());
    for (const Ref<InputAction>& action : ButtonActions())
        set(action);
    set(m_ScrollWheelAction.Action());
}

void BLVirtualMouseInput::SetButtonsHeard(bool heard)
{
    for (const Ref<InputAction>& action : ButtonActions()) {
        if (!action)
            continue;
        for (InputAction::Notification* notification : {&action->started, &action->canceled}) {
            notification->Remove(*this);
            if (heard)
                notification->Add(*this, &BLVirtualMouseInput::OnButton);
        }
    }
}

void BLVirtualMouseInput::Replace(Action& field, Action action)
{
    // The old action is disabled while it is still heard, so that its button does not stay down.
    const Ref<InputAction> old = field.Action();
    // Only an action held by the field itself passes its enabled state on; one that is referenced
    // is neither disabled nor enabled here.
    const bool handsOver = old && !field.IsReference() && old->IsEnabled();
    if (handsOver)
        old->Disable();
    // The listeners come off before the field changes, since SetButtonsHeard finds the actions
    // through the fields and could no longer reach the old one.
    SetButtonsHeard(false);
    field = std::move(action);
    SetButtonsHeard(IsActiveAndEnabled());
    if (handsOver && field.Action() && !field.IsReference())
        field.Action()->Enable();
}

void BLVirtualMouseInput::OnButton(const InputContext& context)
{
    const auto actions = ButtonActions();
    const auto* fired = std::find_if(actions.begin(), actions.end(),
                                     [&context](const auto& action) { return action.Get() == &context.action; });
    if (fired == actions.end())
        return;
    // Otherwise a click before the stick has moved would land where the system's mouse is.
    if (context.action.IsPressed())
        m_VirtualMouse->MakeCurrent();
    const auto button = static_cast<MouseButton>(fired - actions.begin());
    m_VirtualMouse->Write(Mouse::ControlOf(button), ButtonValue(context.action.IsPressed()));
}

void BLVirtualMouseInput::TakeOverHardwareCursor()
{
    const auto isSystemMouse = [](const Ref<InputDevice>& device) { return device.As<Mouse>() && device->IsNative(); };
    const auto devices = Input::Devices();
    const auto found = std::find_if(devices.begin(), devices.end(), isSystemMouse);
    // Without a native mouse m_SystemMouse stays empty, and PlaceAt falls back on moving the
    // cursor object.
    if (found == devices.end())
        return;
    m_SystemMouse = found->As<Mouse>();
    m_SystemMouse->SetEnabled(false);
    if (m_VirtualMouse)
        Screen::WarpCursor(m_VirtualMouse->Position());
}

void BLVirtualMouseInput::GiveBackHardwareCursor()
{
    if (const Ref<Mouse> mouse = std::exchange(m_SystemMouse, nullptr))
        mouse->SetEnabled(true);
}

void BLVirtualMouseInput::UpdateMotion()
{
    KeepPlaceOnResizedScreen();
    if (!m_StickAction.Action())
        return;
    if (const Vec2 stick = m_StickAction.Action()->ReadVector(); stick == Vec2(0)) {
        // Letting go of the stick resets the ramp, so the next push starts it from zero again.
        _cursorSpeed = 0;
        _cursorInterpolation = 0;
    } else {
        m_VirtualMouse->MakeCurrent();
        RampUp();
        MoveBy(stick * _cursorSpeed * Time::Delta());
    }
    if (const Ref<InputAction> wheel = m_ScrollWheelAction.Action())
        m_VirtualMouse->Write(Mouse::kScroll, wheel->ReadVector() * m_ScrollSpeed);
}

void BLVirtualMouseInput::RampUp()
{
    const float sensitivity = Sensitivity ? Sensitivity->Value() : GlobalGameSettings::kDefaultSensitivity;
    // Interpolates towards the speed kept at creation, not towards the last result, which would
    // shrink on every call with a sensitivity below 1. With 500, 1200 and a sensitivity of 0.5 the
    // full speed is 850.
    _cursorMaxSpeed = LerpUnclamped(_cursorMinSpeed, _cursorMaxSpeedStart, sensitivity);
    // Progress runs from 0 to 1 over the duration: at 2 seconds, a frame of 0.02 adds 0.01. A
    // duration of zero gives full progress at once and avoids the division.
    _cursorInterpolation =
        _cursorRampUpDuration > 0 ? Clamp01(_cursorInterpolation + Time::Delta() / _cursorRampUpDuration) : 1;
    _cursorSpeed = EasedValue(0, _cursorMaxSpeed, _cursorInterpolation, _cursorRampUpEase);
}

void BLVirtualMouseInput::MoveBy(Vec2 motion)
{
    const Vec2 screen = Screen::Size();
    const Vec2 wanted = m_VirtualMouse->Position() + motion;
    // A share of the height is kept free at the bottom: 10 percent of a screen 1080 high stops the
    // pointer at 108.
    const float lowest = _bottomScreenOffsetPercentage / 100 * screen.y;
    const Vec2 position{Clamp(wanted.x, 0.0F, screen.x), Clamp(wanted.y, lowest, screen.y)};
    // The delta is the motion asked for, not the clamped one, so it still shows movement when the
    // pointer is held at an edge.
    m_VirtualMouse->Write(Mouse::kDelta, motion);
    PlaceAt(position);
}

// A window that changes size or mode under a still stick would leave the pointer on another spot of the picture, or
// off the window altogether, until the stick moved again.
void BLVirtualMouseInput::KeepPlaceOnResizedScreen()
{
    const Vec2 screen = Screen::Size();
    const Vec2 old = std::exchange(_screenSize, screen);
    // The position keeps its share of the screen: an x of 960 on a width of 1920 becomes 640 on
    // 1280. The lower bound of 1 avoids dividing by a zero size.
    if (screen != old)
        PlaceAt(m_VirtualMouse->Position() * screen / glm::max(old, 1.0F));
}

void BLVirtualMouseInput::PlaceAt(Vec2 position)
{
    m_VirtualMouse->Write(Mouse::kPosition, position);
    // The system's cursor takes precedence: while it is taken over, the cursor object is not
    // moved.
    if (m_SystemMouse) {
        Screen::WarpCursor(position);
    } else if (m_CursorTransform) {
        const float distance = _cursorDistanceFloatVariable ? _cursorDistanceFloatVariable->Value() : _cursorDistance;
        m_CursorTransform->SetPosition(_camera->ScreenToWorldPoint({position, distance}));
    }
}
