/*
 * Sets a layer down a whole subtree, and empties an object of its children.
 */
#include "core/foundation/scene_object_extensions.h"

using namespace engine;

namespace Brackenloft::Core::SceneObjectExtensions {

void SetLayerRecursively(SceneObject& object, int newLayer)
{
    object.SetLayer(newLayer);
    for (const auto& child : object.Children())
        SetLayerRecursively(*child, newLayer);
}

void DestroyAllChildren(SceneObject& object)
{
    // The loop needs a copy, because detaching a child changes the list of children while it runs.
    for (const Ref<SceneObject>& child : object.CopyChildren()) {
        if (!child)
            continue;
        child->Destroy();
        child->SetParent(nullptr);
    }
}

} // namespace Brackenloft::Core::SceneObjectExtensions
