/*
 * Turns pointer events on a 3D object into left-click, right-click, press and release events.
 * Handlers check _enabled themselves, so the button goes quiet even when no collider is assigned.
 * The authored click event is not raised by a handler but hangs on the left-click event as an
 * ordinary listener, added on creation.
 */
#include "core/ui/button_3d.h"

#include "engine/scene/type.h"

using namespace engine;

namespace Brackenloft::Core {

void Button3D::Describe(Type<Button3D>& type)
{
    type.Field("_onButtonClick", &Button3D::_onButtonClick)
        .Field("_enabled", &Button3D::_enabled)
        .Field("_collider", &Button3D::_collider)
        .Operation("SetButtonEnabled", &Button3D::SetButtonEnabled);
}

void Button3D::SetButtonEnabled(bool enabled)
{
    _enabled = enabled;
    if (_collider)
        _collider->SetEnabled(enabled);
}

Button3D::ListenerId Button3D::AddLeftClickListener(const Object& owner, Callback callback)
{
    // The id is what RemoveListener needs. The other Add methods return none, so their listeners
    // stay until the owner ends or RemoveAllListeners runs.
    return OnButtonLeftClick.Add(owner, std::move(callback));
}

void Button3D::AddRightClickListener(const Object& owner, Callback callback)
{
    OnButtonRightClick.Add(owner, std::move(callback));
}

void Button3D::AddOnReleaseListener(const Object& owner, Callback callback)
{
    OnButtonLeftMouseRelease.Add(owner, std::move(callback));
}

void Button3D::AddHoldListener(const Object& owner, Callback callback)
{
    // Raised once when the left button goes down, not repeatedly while it is held. A listener that
    // needs a duration must time it until the release event.
    OnButtonLeftMouseDown.Add(owner, std::move(callback));
}

void Button3D::RemoveAllListeners()
{
    for (Event<>* event : {&OnButtonLeftMouseDown, &OnButtonLeftMouseRelease, &OnButtonLeftClick, &OnButtonRightClick})
        event->RemoveAll();
}

void Button3D::OnPointerClick(const PointerEvent& event)
{
    // Any other button, such as the middle one, falls through both branches and raises nothing.
    if (_enabled && event.button == PointerButton::Left)
        OnButtonLeftClick.Raise();
    else if (_enabled && event.button == PointerButton::Right)
        OnButtonRightClick.Raise();
}

void Button3D::OnPointerDown(const PointerEvent& event)
{
    if (_enabled && event.button == PointerButton::Left)
        OnButtonLeftMouseDown.Raise();
}

void Button3D::OnPointerUp(const PointerEvent& event)
{
    // The check is made at release time: a button disabled while it is held down raises a press
    // without a matching release.
    if (_enabled && event.button == PointerButton::Left)
        OnButtonLeftMouseRelease.Raise();
}

void Button3D::OnCreated()
{
    AddLeftClickListener(*this, [this] { _onButtonClick.Raise(); });
}

} // namespace Brackenloft::Core
