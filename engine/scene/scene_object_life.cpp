#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

void SceneObject::SetActive(bool active)
{
    if (std::exchange(_isActiveSelf, active) != active)
        RefreshActivity();
}

void SceneObject::Destroy()
{
    Doom();
    World::Get().DestroyLater(*this);
}

void SceneObject::DestroyImmediately()
{
    const Ref<SceneObject> self = this;
    World::Get().DestroyNow({&self, 1});
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component)
{
    Component& added = Attach(std::move(component));
    added.CreateIfDue();
    added.EnableOrDisableIfDue();
    return added;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->_owner = this;
    component->_isDoomed = _isDoomed;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Doom()
{
    _isDoomed = true;
    for (const auto& component : _components)
        component->_isDoomed = true;
    for (const auto& child : _children)
        child->Doom();
}

void SceneObject::ExpireWithDescendants()
{
    Expire();
    for (const auto& component : _components)
        component->Expire();
    for (const auto& child : _children)
        child->ExpireWithDescendants();
}

/// Every flag is right before any step runs, and every creation step runs before any enable step.
void SceneObject::RefreshActivity(std::span<const Ref<SceneObject>> objects)
{
    std::vector<Ref<Component>> affected;
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->CollectActivityChanges(affected);
    for (const Ref<Component>& component : affected)
        if (component)
            component->CreateIfDue();
    for (const Ref<Component>& component : affected)
        if (component)
            component->EnableOrDisableIfDue();
}

void SceneObject::RefreshActivity()
{
    const Ref<SceneObject> self = this;
    RefreshActivity({&self, 1});
}

void SceneObject::CollectActivityChanges(std::vector<Ref<Component>>& affected)
{
    const bool active = _isActiveSelf && !_isBeingBuilt && (_parent == nullptr || _parent->_isActiveInHierarchy);
    if (std::exchange(_isActiveInHierarchy, active) == active)
        return;
    for (const auto& component : _components) {
        if (!active)
            component->StopAllRoutines();
        affected.emplace_back(*component);
    }
    for (const auto& child : _children)
        child->CollectActivityChanges(affected);
}

} // namespace engine
