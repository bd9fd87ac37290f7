#pragma once

#include "core/foundation/scene_object_extensions.h"

#include <functional>

/// Helpers over an object's children.
namespace Brackenloft::Core::BLTransformExtensions {

using SceneObjectExtensions::DestroyAllChildren;
void DestroyAllChildrenImmediate(engine::SceneObject& parent);

/// Every descendant, each after its own.
void ExecuteForAllChildren(engine::SceneObject& parent, const std::function<void(engine::SceneObject&)>& action);

template <class T>
std::vector<engine::Ref<T>> GetComponentsInDirectChildren(const engine::SceneObject& parent)
{
    std::vector<engine::Ref<T>> components;
    for (const auto& child : parent.Children())
        if (const engine::Ref<T> component = child->GetComponent<T>())
            components.push_back(component);
    return components;
}

/// Detaches each child and attaches it again, and leaves them in the caller's list.
void UpdateChildTransformsNonAlloc(engine::SceneObject& parent,
                                   std::vector<engine::Ref<engine::SceneObject>>& children);

} // namespace Brackenloft::Core::BLTransformExtensions
