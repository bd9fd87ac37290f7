/*
 * Manages click handlers on scene objects, places interface elements in the world and switches
 * buttons off. Adding a handler gives back a shared pointer to its entry, and handing that same
 * pointer to the removal takes out just that entry. The removals do nothing on an object without
 * an event trigger.
 */
#include "core/foundation/ui_extensions.h"

#include "core/foundation/extensions.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace Brackenloft::Core::SceneObjectExtensions {

EventTriggerEntry AddClickEventTriggerEntry(SceneObject& object, const Object& owner,
                                            std::function<void(const PointerEvent&)> clickAction)
{
    auto entry = Extensions::GetOrAddComponent<EventTrigger>(object).AddEntry(EventTriggerType::PointerClick);
    entry->callback.Add(owner, std::move(clickAction));
    return entry;
}

void RemoveAllEventTriggerEntries(SceneObject& object)
{
    if (const Ref<EventTrigger> trigger = object.GetComponent<EventTrigger>())
        trigger->entries.clear();
}

// Entries are compared by pointer and not by content, so another entry with an equal action stays.
void RemoveEventTriggerEntry(SceneObject& object, const EventTriggerEntry& entry)
{
    // The entry is copied because the caller's may be the very one that is erased.
    if (const Ref<EventTrigger> trigger = object.GetComponent<EventTrigger>())
        std::erase(trigger->entries, EventTriggerEntry(entry));
}

Vec3 GetWorldPosUIElement(const SceneObject& object, Ref<Camera> camera)
{
    // Inactive canvases count too, so an element under a hidden canvas is still converted.
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>(Search::IncludeInactive);
    // Without a rect transform, a canvas or the overlay mode, the position is already taken to be
    // in the world.
    if (!object.GetComponent<RectTransform>() || !canvas || canvas->Mode() != CanvasMode::Overlay)
        return object.Position();
    // On an overlay canvas the position is treated as a screen point and goes through the camera.
    return (camera ? camera : Camera::Main())->ScreenToWorldPoint(object.Position());
}

} // namespace Brackenloft::Core::SceneObjectExtensions

namespace Brackenloft::Core::Extensions {

void SetDisabledColor(Button& button, Color color)
{
    button.SetDisabledTint(color);
}

void DisableAllButtonsInChildren(SceneObject& container)
{
    for (const Ref<Button>& button : container.GetComponentsInChildren<Button>()) {
        button->SetInteractable(false);
        button->onClick.RemoveAll();
    }
}

} // namespace Brackenloft::Core::Extensions
