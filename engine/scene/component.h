#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/routine_scheduler.h"

#include <cstdint>

namespace engine {

class SceneObject;

/// One job of a scene object. The engine calls its steps; whatever a step throws is logged and play goes on.
/// A constructor only sets defaults: the object and the authored fields are there from `OnValidate` on.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    SceneObject& Owner() const { return *_owner; }
    std::string Path() const override;

    /// Another component of the same object. Defined in scene_object.h.
    template <class T>
    Ref<T> GetComponent() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// True from its enable step to its disable step.
    bool IsActiveAndEnabled() const { return _isLive && !_isDoomed; }

    /// Removes this component from its object, in the manner of `SceneObject::Destroy`.
    void Destroy();
    /// True once it or its object has been told to be destroyed.
    bool IsDoomed() const { return _isDoomed; }

    /// Runs the routine to its first wait. It stops when the object is deactivated or the component destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

    /// The same in every load and run for an authored component, and never 0; 0 for one that code added.
    int64_t ReferenceId() const { return _referenceId; }

    /// Its authored fields have just been set. Runs before the creation step, on inactive objects too.
    virtual void OnValidate() {}
    /// An animation has just written some of its fields.
    virtual void OnAnimated() {}

protected:
    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first update.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    /// Only for a component that was created.
    virtual void OnDestroyed() {}
    /// The application is quitting; the scene still lives.
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class World;
    friend class ObjectBuilder;
    friend struct StartedRoutine;
    friend class RoutineScheduler;
    template <class T>
    friend class Roster;

    // A component that does not override one of these leaves that list at its first call, and costs nothing after.
    virtual void OnUpdate() { _wantsUpdate = false; }
    virtual void OnLateUpdate() { _wantsLateUpdate = false; }

    uint32_t RoutineEpoch() const { return _routineEpoch; }
    bool ShouldBeLive() const;
    void RunStep(void (Component::*step)());
    void CreateIfDue();
    void EnableOrDisableIfDue();
    void Disable();
    void RunDestroyStep();

    SceneObject* _owner = nullptr;
    int64_t _referenceId = 0;
    uint32_t _routineEpoch = 0;
    uint32_t _timesEnabled = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isDoomed = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

} // namespace engine
