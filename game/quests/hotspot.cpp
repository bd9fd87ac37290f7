/*
 * Turns a left click on the object's colliders into two events, one without arguments and one that
 * carries the hotspot itself. SetOn works at two levels: it switches the colliders, and it sets
 * the flag that both pointer handlers test before they do anything.
 */
#include "game/quests/hotspot.h"

#include "engine/base/log.h"
#include "engine/physics/collider_base.h"
#include "engine/scene/type.h"

using namespace engine;

void Hotspot::Describe(Type<Hotspot>& type)
{
    type.Field("_onPointerClick", &Hotspot::_onPointerClick)
        .Field("_onPointerClickHotspot", &Hotspot::_onPointerClickHotspot)
        .Field("highlight", &Hotspot::highlight)
        .Operation("SetOn", &Hotspot::SetOn);
}

void Hotspot::SetOn(bool value)
{
    Owner().ForEachComponent<ColliderBase>([value](ColliderBase& collider) { collider.SetEnabled(value); });
    _isOn = value;
    if (highlight && value)
        highlight->HighlightOn();
    else if (highlight)
        highlight->HighlightOff();
}

void Hotspot::AddPointerClickEvent(const Object& owner, std::function<void()> action)
{
    _onPointerClick.Add(owner, std::move(action));
}

void Hotspot::OnPointerClick(const PointerEvent& event)
{
    if (!_isOn || event.button != PointerButton::Left)
        return;
    // The plain event goes first, and the one that carries the hotspot follows it.
    _onPointerClick.Raise();
    _onPointerClickHotspot.Raise(*this);
}

void Hotspot::OnPointerDown(const PointerEvent& event)
{
    if (_isOn && event.button == PointerButton::Left && !event.IsTouch())
        Log::Info("OnMouseDown");
}
