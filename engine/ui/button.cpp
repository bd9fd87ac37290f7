/*
 * Funnels a pointer click that passes Accepts and a submit made while interactable into the same
 * onClick event.
 */
#include "engine/ui/button.h"

#include "engine/scene/type.h"

namespace engine {

void Button::Describe(Type<Button>& type)
{
    type.Base<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent& event)
{
    if (Accepts(event))
        onClick.Raise();
}

void Button::OnSubmit()
{
    if (IsInteractable())
        onClick.Raise();
}

} // namespace engine
