/*
 * Keeps an on/off state and mirrors it in two objects and three events. A left click or a submit
 * passes through InternalToggle, which checks permission; calls from code can go to Set directly
 * and skip that check.
 */
#include "core/ui/bl_toggle.h"

#include "engine/scene/type.h"

using namespace engine;

void BLToggle::Describe(Type<BLToggle>& type)
{
    type.Field("m_IsOn", &BLToggle::m_IsOn)
        .Field("m_IsInteractable", &BLToggle::m_IsInteractable)
        .Field("onValueChanged", &BLToggle::onValueChanged)
        .Field("OnValueTrue", &BLToggle::OnValueTrue)
        .Field("OnValueFalse", &BLToggle::OnValueFalse)
        .Field("ToggleOnObject", &BLToggle::ToggleOnObject)
        .Field("ToggleOffObject", &BLToggle::ToggleOffObject)
        .Operation("SetIsOn", &BLToggle::SetIsOn)
        .Operation("SetIsOnWithoutNotifyBL", &BLToggle::SetIsOnWithoutNotifyBL)
        .Operation("Toggle", &BLToggle::Toggle)
        .Operation("InternalToggle", &BLToggle::InternalToggle);
}

void BLToggle::Set(bool value, bool sendCallback)
{
    if (value == m_IsOn)
        return;
    // Stored before the events are raised, so a listener that asks IsOn gets the new value.
    m_IsOn = value;
    if (ToggleOnObject)
        ToggleOnObject->SetActive(value);
    if (ToggleOffObject)
        ToggleOffObject->SetActive(!value);
    // A silent change has still switched the two objects by now; only the events are left out.
    if (!sendCallback)
        return;
    (value ? OnValueTrue : OnValueFalse).Raise(value);
    // Reads the state afresh: if an OnValueTrue listener has just switched the toggle off, this
    // reports false, not the value first asked for.
    onValueChanged.Raise(m_IsOn);
}

void BLToggle::InternalToggle()
{
    if (m_IsInteractable)
        Toggle();
}

void BLToggle::OnPointerClick(const PointerEvent& event)
{
    if (event.button == PointerButton::Left)
        InternalToggle();
}
