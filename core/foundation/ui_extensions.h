#pragma once

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"

namespace Brackenloft::Core::SceneObjectExtensions {

using EventTriggerEntry = std::shared_ptr<engine::EventTrigger::Entry>;

/// Makes the object hear clicks, through an event trigger that is added if need be. The action ends with `owner`.
EventTriggerEntry AddClickEventTriggerEntry(engine::SceneObject& object, const engine::Object& owner,
                                            std::function<void(const engine::PointerEvent&)> clickAction);
void RemoveAllEventTriggerEntries(engine::SceneObject& object);
void RemoveEventTriggerEntry(engine::SceneObject& object, const EventTriggerEntry& entry);

/// The object's position; for an element of an overlay canvas, the world point under it as the camera sees it, or
/// else the main camera.
engine::Vec3 GetWorldPosUIElement(const engine::SceneObject& object, engine::Ref<engine::Camera> camera = nullptr);

} // namespace Brackenloft::Core::SceneObjectExtensions

namespace Brackenloft::Core::Extensions {

void SetDisabledColor(engine::Button& button, engine::Color color);
/// The active buttons on and below the container stop responding, and lose the listeners that code gave them.
void DisableAllButtonsInChildren(engine::SceneObject& container);

} // namespace Brackenloft::Core::Extensions
