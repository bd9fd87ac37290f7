#pragma once

#include "engine/base/service.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Every living object: the active scene's and the resident ones, which outlive scene changes.
class World : public Service<World> {
public:
    const std::string& ActiveSceneName() const { return _activeSceneName; }

    /// False while a scene is being authored rather than played. Only the components that care behave differently.
    bool IsPlaying() const { return _isPlaying; }
    void SetPlaying(bool playing) { _isPlaying = playing; }

    /// A new, active object at its parent's origin; without a parent, a root of the active scene.
    SceneObject& CreateObject(std::string name, Ref<SceneObject> parent = nullptr);
    /// Makes the object a root that outlives scene changes.
    void KeepAcrossScenes(SceneObject& object);

    /// The resident roots and the scene's. A view that any change to the roots spoils.
    std::span<const std::unique_ptr<SceneObject>> Roots() const { return _roots; }
    /// The active scene's roots only, in order.
    std::vector<Ref<SceneObject>> SceneRoots() const;

    // Look-ups walk the whole world, depth first: they are for setting up, not for every frame.

    /// The first active object of that name.
    Ref<SceneObject> FindObject(std::string_view name) const;
    /// The first active object with that tag.
    Ref<SceneObject> FindWithTag(std::string_view tag) const;

    template <class T>
    Ref<T> FindComponent(Search search = Search::ActiveOnly) const
    {
        for (const auto& root : _roots)
            if (Ref<T> match = root->GetComponentInChildren<T>(search))
                return match;
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) const
    {
        std::vector<Ref<T>> matches;
        for (const auto& root : _roots)
            root->ForEachComponentInChildren<T>(search, [&matches](T& match) { matches.emplace_back(match); });
        return matches;
    }

    /// The component with that reference id, active or not; empty for 0 and for an id that names nothing.
    Ref<Component> FindByReferenceId(int64_t id) const;

    // The steps of a frame, for the runtime.

    void RunFirstFrameSteps();
    void Update();
    void LateUpdate();
    RoutineScheduler& Routines() { return _routines; }
    /// Carries out the destructions that were asked for, and gives their memory back.
    void CollectDestroyed();
    void RunQuitSteps();

    /// Destroys the active scene's objects; what is built next belongs to the scene of this name.
    void BeginScene(std::string name);
    /// Destroys everything.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;
    friend class ObjectBuilder;

    SceneObject& CreateDormant(std::string name, Ref<SceneObject> parent);
    void Enlist(Component& component);
    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void DestroyNow(std::span<const Ref<SceneObject>> objects);
    void DestroyNow(Component& component);

    std::string _activeSceneName;
    bool _isPlaying = true;
    SceneObject::Family _roots;

    Roster<Component> _unstarted;
    Roster<Component> _updating;
    Roster<Component> _lateUpdating;
    RoutineScheduler _routines;

    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    /// Destroyed, but one of their own functions may still be running.
    std::vector<std::unique_ptr<Object>> _remains;
};

} // namespace engine
