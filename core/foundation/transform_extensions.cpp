/*
 * Destroys, visits or re-attaches an object's children, working from a separate list so that
 * changes to the family do not disturb the loop.
 */
#include "core/foundation/transform_extensions.h"

#include "core/foundation/list_extensions.h"

using namespace engine;

namespace Brackenloft::Core::BLTransformExtensions {

void DestroyAllChildrenImmediate(SceneObject& parent)
{
    std::vector<Ref<SceneObject>> children = parent.CopyChildren();
    ListExtensions::DestroySceneObjectsImmediateAndClear(children);
}

// Recursion comes before the action, so the action may destroy the object it is given without
// cutting off the walk below it.
void ExecuteForAllChildren(SceneObject& parent, const std::function<void(SceneObject&)>& action)
{
    for (const Ref<SceneObject>& child : parent.CopyChildren()) {
        if (child)
            ExecuteForAllChildren(*child, action);
        // Checked again, because the actions on the descendants may have ended this child. An
        // empty action is skipped.
        if (child && action)
            action(*child);
    }
}

void UpdateChildTransformsNonAlloc(SceneObject& parent, std::vector<Ref<SceneObject>>& children)
{
    children.clear();
    for (const auto& child : parent.Children())
        children.emplace_back(*child);
    // Runs over the filled list, since both calls change the parent's own children.
    for (const Ref<SceneObject>& child : children) {
        child->SetParent(nullptr);
        child->SetParent(parent);
    }
}

} // namespace Brackenloft::Core::BLTransformExtensions
