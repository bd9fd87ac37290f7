/*
 * Makes scene objects, runs the steps of their components in each frame, and destroys them in
 * stages. Components wait in rosters: `Update` and `LateUpdate` first start the newcomers, then
 * run their own roster and drop whatever no longer wants the step. Destruction that is asked for
 * is queued until `CollectDestroyed`, which runs the last steps, detaches the objects and at the
 * end frees what `_remains` holds.
 */
#include "engine/scene/world.h"

namespace engine {
namespace {

// Tests a parent before its children and stops at the first match. An object that the search may
// not find hides everything below it too, since its children are never visited.
template <class Test>
Ref<SceneObject> FindActive(std::span<const std::unique_ptr<SceneObject>> objects, const Test& test)
{
    for (const auto& object : objects) {
        if (!object->IsFoundBy(Search::ActiveOnly))
            continue;
        if (Ref<SceneObject> match = test(*object) ? object.get() : FindActive(object->Children(), test))
            return match;
    }
    return nullptr;
}

/// Unlike the look-ups, this finds what is doomed.
void CollectComponents(const SceneObject& object, std::vector<Ref<Component>>& components)
{
    for (const auto& component : object.Components())
        components.emplace_back(*component);
    for (const auto& child : object.Children())
        CollectComponents(*child, components);
}

} // namespace

SceneObject& World::CreateObject(std::string name, Ref<SceneObject> parent)
{
    SceneObject& object = CreateDormant(std::move(name), parent);
    object.RefreshActivity();
    return object;
}

void World::KeepAcrossScenes(SceneObject& object)
{
    // Residency is read from roots only, in `SceneRoots` and `Clear`, so the object has to become
    // a root for its flag to count.
    if (object.Parent())
        object.SetParent(nullptr);
    object._isResident = true;
}

std::vector<Ref<SceneObject>> World::SceneRoots() const
{
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : _roots)
        if (!root->_isResident && !root->_isDoomed)
            roots.emplace_back(*root);
    return roots;
}

Ref<SceneObject> World::FindObject(std::string_view name) const
{
    return FindActive(_roots, [name](const SceneObject& object) { return object.Name() == name; });
}

Ref<SceneObject> World::FindWithTag(std::string_view tag) const
{
    return FindActive(_roots, [tag](const SceneObject& object) { return object.Tag() == tag; });
}

Ref<Component> World::FindByReferenceId(int64_t id) const
{
    for (const Ref<Component>& component : FindComponents<Component>(Search::IncludeInactive))
        if (id != 0 && component->ReferenceId() == id)
            return component;
    return nullptr;
}

void World::RunFirstFrameSteps()
{
    // A first-frame step may bring more components to life, and they start in this frame too.
    while (!_unstarted.IsEmpty()) {
        _unstarted.ForEach([](Component& component) {
            // The flag is set before the step runs, so a component met again meanwhile does not
            // start twice.
            if (!std::exchange(component._isStarted, true))
                component.RunStep(&Component::OnStarted);
        });
        // Newcomers that this pass did not reach are kept, and the loop goes round again for them.
        _unstarted.DropIf([](const Component& component) { return component._isStarted; });
    }
}

void World::Update()
{
    RunFirstFrameSteps();
    _updating.ForEach([](Component& component) { component.RunStep(&Component::OnUpdate); });
    _updating.DropIf([](const Component& component) { return !component._wantsUpdate; });
}

void World::LateUpdate()
{
    // Components that came to life during `Update` start here, before their first late update.
    RunFirstFrameSteps();
    _lateUpdating.ForEach([](Component& component) { component.RunStep(&Component::OnLateUpdate); });
    _lateUpdating.DropIf([](const Component& component) { return !component._wantsLateUpdate; });
}

void World::CollectDestroyed()
{
    // Destroy steps may ask for further destruction, hence the loop. Each queue is swapped for an
    // empty one before it is worked through, so new requests never grow the list being walked.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        DestroyNow(std::exchange(_doomedObjects, {}));
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {}))
            if (component)
                DestroyNow(*component);
    }
    _remains.clear();
}

void World::RunQuitSteps()
{
    // Inactive components get no quit step. The handles are gathered beforehand and tested one by
    // one, because an earlier quit step may have destroyed a later component.
    for (const Ref<Component>& component : FindComponents<Component>())
        if (component && component->_isCreated)
            component->RunStep(&Component::OnQuit);
}

void World::BeginScene(std::string name)
{
    // A destroy step may leave new objects behind.
    for (auto roots = SceneRoots(); !roots.empty(); roots = SceneRoots())
        DestroyNow(roots);
    CollectDestroyed();
    // The name changes last, so the steps of the old scene's objects still see the old name.
    _activeSceneName = std::move(name);
}

void World::Clear()
{
    // Takes a pass for the scene and another for the residents. With one root of each kind, the
    // first pass destroys the scene's root and unmarks the resident one, which the second then
    // destroys as an ordinary scene root.
    while (!_roots.empty()) {
        // The scene goes first, because its last steps may still want the resident managers.
        BeginScene(_activeSceneName);
        for (const auto& root : _roots)
            root->_isResident = false;
    }
    _routines.Clear();
    CollectDestroyed();
}

SceneObject& World::CreateDormant(std::string name, Ref<SceneObject> parent)
{
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    object->_parent = parent.Get();
    // A child made under a doomed parent is doomed from the start.
    object->_isDoomed = parent && parent->_isDoomed;
    SceneObject::Family& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

void World::Enlist(Component& component)
{
    // A component that has started is not put back here, so enlisting it again does not repeat
    // `OnStarted`.
    if (!component._isStarted)
        _unstarted.Add(component);
    if (component._wantsUpdate)
        _updating.Add(component);
    if (component._wantsLateUpdate)
        _lateUpdating.Add(component);
}

/// Handles to all of the objects stay good until the last of their steps has run.
void World::DestroyNow(std::span<const Ref<SceneObject>> objects)
{
    std::vector<Ref<Component>> components;
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->Doom();
            CollectComponents(*object, components);
        }
    }
    // Two full passes: with components A and B, both are disabled before A's destroy step runs.
    // The handles are tested each time, since a step may destroy other components.
    for (const auto step : {&Component::Disable, &Component::RunDestroyStep})
        for (const Ref<Component>& component : components)
            if (component)
                (component.Get()->*step)();
    for (const Ref<SceneObject>& handle : objects) {
        if (SceneObject* object = handle.Get()) {
            // `_remains` takes over ownership, so `object` still points to a living object when it
            // is expired next.
            _remains.push_back(object->Detach());
            object->ExpireWithDescendants();
        }
    }
}

void World::DestroyNow(Component& component)
{
    component.Disable();
    component.RunDestroyStep();
    component.Expire();
    // Has to come last: `component` must not be touched once its owner's list has let go of it.
    std::erase_if(component.Owner()._components, [&](const auto& other) { return other.get() == &component; });
}

} // namespace engine
