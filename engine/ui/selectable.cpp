/*
 * Keeps the hovered and pressed state of a widget and fades its target graphic to the tint that
 * state calls for. Pointer events change the flags and then call RefreshTint, which asks
 * WantedTint for the goal. Nothing here watches the canvas groups above, so a change in them shows
 * at the next refresh.
 */
#include "engine/ui/selectable.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

void Selectable::Describe(Type<Selectable>& type)
{
    // Reads the bare flag, since IsInteractable would mix in the canvas groups above.
    const auto ownFlag = [](const Selectable& self) { return self._isInteractable; };
    type.Property("interactable", ownFlag, &Selectable::SetInteractable)
        .Field("targetGraphic", &Selectable::_targetGraphic)
        .Field("normalTint", &Selectable::_normalTint)
        .Field("highlightedTint", &Selectable::_highlightedTint)
        .Field("pressedTint", &Selectable::_pressedTint)
        .Field("disabledTint", &Selectable::_disabledTint)
        .Field("fadeSeconds", &Selectable::_fadeSeconds)
        .Operation("SetInteractable", &Selectable::SetInteractable);
}

// Climbs from its own object to the root. One enabled group that refuses is enough, whatever the
// groups nearer or further say.
bool Selectable::IsInteractable() const
{
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable())
            return false;
    }
    return _isInteractable;
}

void Selectable::SetInteractable(bool interactable)
{
    if (std::exchange(_isInteractable, interactable) != interactable)
        RefreshTint();
}

void Selectable::SetDisabledTint(Color tint)
{
    _disabledTint = tint;
    RefreshTint();
}

void Selectable::RefreshTint()
{
    // The old fade has to end first, or two would write the same tint. The new one starts from the
    // tint shown now, so a fade cut short goes on without a jump.
    _fade.Kill();
    if (!_targetGraphic || !IsActiveAndEnabled())
        return;
    Graphic& graphic = *_targetGraphic;
    const auto set = [&graphic](Color tint) { graphic.SetTint(tint); };
    _fade = Tweens::Value(graphic, graphic.Tint(), WantedTint(), _fadeSeconds, set);
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/)
{
    _isHovered = true;
    RefreshTint();
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/)
{
    _isHovered = false;
    RefreshTint();
}

void Selectable::OnPointerDown(const PointerEvent& event)
{
    if (!Accepts(event))
        return;
    _isPressed = true;
    RefreshTint();
    if (const Ref<EventSystem> events = EventSystem::Current())
        events->SetSelectedObject(Owner());
}

void Selectable::OnPointerUp(const PointerEvent& event)
{
    // Whether it is still interactable does not matter here: a widget that was switched off during
    // a press must let go of it all the same.
    if (event.button == PointerButton::Left && std::exchange(_isPressed, false))
        RefreshTint();
}

void Selectable::OnEnabled()
{
    UiElement::OnEnabled();
    if (!_targetGraphic)
        _targetGraphic = GetComponent<Graphic>();
    // Sets the tint at once, with no fade from whatever the graphic showed before.
    if (_targetGraphic)
        _targetGraphic->SetTint(WantedTint());
}

void Selectable::OnDisabled()
{
    UiElement::OnDisabled();
    // A pointer that leaves or lets go while the widget is off must not find it still lit when it
    // returns.
    _isHovered = _isPressed = false;
    _fade.Kill();
    if (_targetGraphic)
        _targetGraphic->SetTint(kWhite);
}

// Disabled beats pressed, and pressed beats hovered. Leaving clears the hover alone, so a held
// widget keeps its pressed tint when the pointer slides off.
Color Selectable::WantedTint() const
{
    if (!IsInteractable())
        return _disabledTint;
    if (_isPressed)
        return _pressedTint;
    return _isHovered ? _highlightedTint : _normalTint;
}

} // namespace engine
