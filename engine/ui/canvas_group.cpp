/*
 * Holds settings that act on everything below the object. The canvas reads alpha and raycast
 * blocking at each refresh, whereas a change of interactable is pushed to the selectables.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/type.h"
#include "engine/ui/selectable.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type)
{
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable);
}

void CanvasGroup::SetInteractable(bool interactable)
{
    // Setting the same value again skips the walk through the descendants.
    if (std::exchange(_isInteractable, interactable) != interactable)
        Owner().ForEachComponentInChildren<Selectable>(Search::ActiveOnly, std::mem_fn(&Selectable::RefreshTint));
}

} // namespace engine
