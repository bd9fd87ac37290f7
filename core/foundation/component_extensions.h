#pragma once

#include "core/foundation/scene_object_extensions.h"

namespace Brackenloft::Core::ComponentExtensions {

/// The nearest on the component's object or above it, else the first below it.
template <class T>
engine::Ref<T> GetComponentInChildrenAndParent(const engine::Component& component,
                                               engine::Search search = engine::Search::ActiveOnly)
{
    return SceneObjectExtensions::GetComponentInParentAndChildren<T>(component.Owner(), search);
}

template <class T>
engine::Ref<T> GetComponentEverywhere(const engine::Component& component,
                                      engine::Search search = engine::Search::ActiveOnly)
{
    return GetComponentInChildrenAndParent<T>(component, search);
}

} // namespace Brackenloft::Core::ComponentExtensions
