#pragma once

#include "engine/scene/scene_object.h"

/// Helpers over an object and its family. Those that need renderers are in render_extensions.h, those that need the
/// interface in ui_extensions.h.
namespace Brackenloft::Core::SceneObjectExtensions {

/// The nearest on the object or above it, else the first below it.
template <class T>
engine::Ref<T> GetComponentInParentAndChildren(const engine::SceneObject& object,
                                               engine::Search search = engine::Search::ActiveOnly)
{
    const engine::Ref<T> above = object.GetComponentInParent<T>(search);
    return above ? above : object.GetComponentInChildren<T>(search);
}

/// The nearest on the object or above it, else the object's own even if it is inactive.
template <class T>
engine::Ref<T> GetComponentInParentIncludingMe(const engine::SceneObject& object,
                                               engine::Search search = engine::Search::ActiveOnly)
{
    const engine::Ref<T> above = object.GetComponentInParent<T>(search);
    return above ? above : object.GetComponent<T>();
}

void SetLayerRecursively(engine::SceneObject& object, int newLayer);
/// The children end with the frame, but stop being children at once.
void DestroyAllChildren(engine::SceneObject& object);

} // namespace Brackenloft::Core::SceneObjectExtensions
