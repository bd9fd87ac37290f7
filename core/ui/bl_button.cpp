/*
 * Turns pointer events, mouse entry and polled keys into the selection, press, click and release
 * of a button, with a colour and a scale for each state. The input paths meet in Selected,
 * Pressed, Released and Deselected, which share a selection count and three flags. A click needs a
 * selection, a press and a release in that order, with no full deselection in between. Each event
 * goes to the button's own listeners first and then to the global ones.
 */
#include "core/ui/bl_button.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/input/polling.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/window/application.h"

using namespace engine;

namespace BL {

void BLButton::Describe(Type<BLButton>& type)
{
    type.Field("OnSelected", &BLButton::OnSelected)
        .Field("OnDeselected", &BLButton::OnDeselected)
        .Field("OnClick", &BLButton::OnClick)
        .Field("OnPressed", &BLButton::OnPressed)
        .Field("OnReleased", &BLButton::OnReleased)
        .Field("keyInput", &BLButton::keyInput)
        .Field("applyColor", &BLButton::applyColor)
        .Field("applyScale", &BLButton::applyScale)
        .Field("colorRendererTarget", &BLButton::colorRendererTarget)
        .Field("colorImageTarget", &BLButton::colorImageTarget)
        .Field("normalColor", &BLButton::normalColor)
        .Field("selectedColor", &BLButton::selectedColor)
        .Field("pressedColor", &BLButton::pressedColor)
        .Field("nonInteractibleColor", &BLButton::nonInteractibleColor)
        .Field("colorDuration", &BLButton::colorDuration)
        .Field("scaleTarget", &BLButton::scaleTarget)
        .Field("normalScale", &BLButton::normalScale)
        .Field("selectedScale", &BLButton::selectedScale)
        .Field("pressedScale", &BLButton::pressedScale)
        .Field("scaleDuration", &BLButton::scaleDuration)
        .Field("_easeType", &BLButton::_easeType)
        .Field("resizeGUIBoxCollider", &BLButton::resizeGUIBoxCollider)
        .Field("guiBoxColliderPadding", &BLButton::guiBoxColliderPadding)
        .Field("_interactible", &BLButton::_interactible)
        .Operation("Selected", &BLButton::Selected)
        .Operation("Deselected", &BLButton::Deselected)
        .Operation("Pressed", &BLButton::Pressed)
        .Operation("Released", &BLButton::Released)
        .Operation("CancelClick", &BLButton::CancelClick)
        .Operation("ClearListeners", &BLButton::ClearListeners)
        .Operation("ColorReset", &BLButton::ColorReset)
        .Operation("ScaleReset", &BLButton::ScaleReset)
        .Operation("SetInteractable", &BLButton::SetInteractable);
}

BLButton::GlobalEvents& BLButton::Global()
{
    return PerRun<GlobalEvents>();
}

void BLButton::Deselected()
{
    if (!_interactible)
        return;
    // With two pointers on the button, the first to leave takes the count from 2 to 1 and changes
    // nothing else; the second brings it to 0 and deselects. An exit without an entry stays at 0.
    _selectedCount = std::max(_selectedCount - 1, 0);
    if (_selectedCount > 0)
        return;

    // Leaving the button cancels the click: a later release still raises OnReleased, but not
    // OnClick.
    _clicking = false;
    Respond(normalColor, normalScale);
    // Every lifted finger leaves the button, which is not a change of mind.
    if (Application::IsMobilePlatform())
        return;
    OnDeselected.Raise(*this);
    Global().OnDeselectedGlobal.Raise(*this);
    IsSelected = false;
}

void BLButton::Selected()
{
    // The increment is part of the test, so further pointers are counted but only the first goes
    // on. While the button is not interactible, the count is not touched.
    if (!_interactible || _selectedCount++ > 0)
        return;
    // A release that follows without a press, as when a pointer is dragged in while held, raises
    // OnReleased but no click.
    _pressed = _released = _clicking = false;
    Respond(selectedColor, selectedScale);
    OnSelected.Raise(*this);
    Global().OnSelectedGlobal.Raise(*this);
    IsSelected = true;
}

void BLButton::Pressed()
{
    // A key and a pointer held together make one press, because the second finds `_pressed` set.
    if (!_interactible || _selectedCount == 0 || _pressed)
        return;
    _pressed = _clicking = true;
    _released = false;
    Respond(pressedColor, pressedScale);
    OnPressed.Raise(*this);
    Global().OnPressedGlobal.Raise(*this);
}

void BLButton::Released()
{
    // The second release of the same press is dropped here.
    if (!_interactible || _released)
        return;
    _pressed = false;
    _released = true;
    // If the last pointer has left, the button keeps the normal look that Deselected gave it.
    if (_selectedCount > 0)
        Respond(selectedColor, selectedScale);
    Log::Info("[ButtonBLBetter2D] Released");
    if (_clicking) {
        Log::Info("[ButtonBLBetter2D] Click");
        OnClick.Raise(*this);
        Global().OnClickGlobal.Raise(*this);
    }
    _clicking = false;
    OnReleased.Raise(*this);
    Global().OnReleasedGlobal.Raise(*this);
}

void BLButton::ClearListeners()
{
    // Only this button's own listeners go; those on the global events stay.
    for (ButtonBLEvent* event : {&OnSelected, &OnDeselected, &OnClick, &OnPressed, &OnReleased})
        event->RemoveAll();
}

void BLButton::SetInteractable(bool interactable)
{
    // The four input methods check this flag first, so a change takes effect with the next input.
    // The switch itself raises none of the button's events.
    _interactible = interactable;
    if (interactable) {
        ColorReset();
    } else {
        ScaleReset();
        TweenColor(nonInteractibleColor);
    }
}

void BLButton::OnMouseEnter()
{
    if (!Application::IsMobilePlatform())
        Selected();
}

void BLButton::OnCreated()
{
    Reset();
    // Without a trigger, OnEnabled registers no pointer callbacks, which leaves mouse entry and
    // keys as the input handled here.
    if (World::Get().IsPlaying() && _rectTransform)
        _eventTrigger = Owner().AddComponent<EventTrigger>();
}

void BLButton::OnEnabled()
{
    ColorReset();
    if (!_eventTrigger)
        return;
    // The entry is returned so that OnDisabled can remove it. If it stayed, enabling the button
    // again would add a second one, and each pointer event would call its method twice.
    const auto listen = [this](EventTriggerType type, auto respond) {
        Entry entry = _eventTrigger->AddEntry(type);
        entry->callback.Add(*this, [respond](const PointerEvent&) { respond(); });
        return entry;
    };
    _pressedEventTrigger = listen(EventTriggerType::PointerDown, [this] {
        Log::Info("[ButtonBLBetter2D] Pressed");
        Pressed();
    });
    _releasedEventTrigger = listen(EventTriggerType::PointerUp, [this] { Released(); });
    _enterEventTrigger = listen(EventTriggerType::PointerEnter, [this] { Selected(); });
    _exitEventTrigger = listen(EventTriggerType::PointerExit, [this] { Deselected(); });
}

void BLButton::OnDisabled()
{
    if (!World::Get().IsPlaying())
        return;
    // This comes before the reset, while the count and flags still show that the button was in
    // use; afterwards there would be nothing left to deselect.
    if (_pressed || _clicking || _selectedCount > 0)
        Deselected();
    _clicking = _pressed = _released = false;
    _selectedCount = 0;
    ColorReset();
    ScaleReset();
    // Only the four entries made in OnEnabled are erased, so others on the same trigger keep
    // working.
    if (_eventTrigger)
        for (Entry* entry : {&_pressedEventTrigger, &_releasedEventTrigger, &_enterEventTrigger, &_exitEventTrigger})
            std::erase(_eventTrigger->entries, std::exchange(*entry, nullptr));
}

void BLButton::OnUpdate()
{
    if (_rectTransform && _boxCollider)
        ResizeGUIBoxCollider(*_boxCollider);
    // Keys reach a button only while it is selected, so several buttons can share a key.
    if (World::Get().IsPlaying() && _selectedCount > 0)
        HandleKeys();
}

void BLButton::HandleKeys()
{
    for (const Key key : keyInput) {
        if (Poll::WasPressed(key)) {
            // A listener called for an earlier key may have deselected or disabled the button, so
            // the count is checked again for each press.
            if (_selectedCount == 0)
                return;
            Pressed();
        }
        // Checked after the press, so a key that goes down and up within one frame still makes a
        // click.
        if (Poll::WasReleased(key))
            Released();
    }
}

} // namespace BL
