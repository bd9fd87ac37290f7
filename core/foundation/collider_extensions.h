#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace Brackenloft::Core::SceneObjectExtensions {

/// The 3D colliders on and below the object.
inline void EnableOrDisableColliders(engine::SceneObject& object, bool enable, engine::Search search)
{
    for (const engine::Ref<engine::Collider>& collider : object.GetComponentsInChildren<engine::Collider>(search))
        collider->SetEnabled(enable);
}

} // namespace Brackenloft::Core::SceneObjectExtensions
