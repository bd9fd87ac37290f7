#pragma once

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

/// The base of a component of which there is one, reached from anywhere through `instance()`. `T` is the deriving type.
template <class T>
class SceneSingleton : public engine::Component {
public:
    static void Describe(engine::Type<SceneSingleton>& type)
    {
        type.Field("_persistAcrossScenes", &SceneSingleton::_persistAcrossScenes);
    }

    /// The registered instance; failing that the first active one; failing that a new, temporary one.
    static engine::Ref<T> instance()
    {
        engine::Ref<T>& registered = Shared().m_Instance;
        if (!registered)
            registered = engine::World::Get().FindComponent<T>();
        if (!registered)
            CreateTemporary();
        return registered;
    }

    static bool InstanceIsNull() { return !Shared().m_Instance; }
    static bool isTemporaryInstance() { return Shared().isTemporaryInstance; }
    static void SetIsTemporaryInstance(bool temporary) { Shared().isTemporaryInstance = temporary; }

protected:
    /// Registers this instance, or destroys its whole object when another is registered.
    void OnCreated() override
    {
        Statics& shared = Shared();
        if (!shared.m_Instance) {
            shared.m_Instance = static_cast<T*>(this);
        } else if (shared.m_Instance.Get() != this) {
            DestroyDuplicate();
            return;
        }
        if (!std::exchange(shared._isInitialized, true))
            Init();
        if (_persistAcrossScenes)
            engine::World::Get().KeepAcrossScenes(Owner());
    }

    /// Once for each type and run.
    virtual void Init() {}

    void OnQuit() override { Shared().m_Instance = nullptr; }

    /// Set on a duplicate, whose own set-up can then be skipped.
    bool _markedForDestroy = false;

private:
    struct Statics {
        engine::Ref<T> m_Instance;
        bool isTemporaryInstance = false;
        bool _isInitialized = false;
    };

    static Statics& Shared() { return engine::PerRun<Statics>(); }

    static void CreateTemporary()
    {
        const std::string typeName = engine::TypeName<T>();
        engine::Log::Warning("No instance of {}, a temporary one is created.", typeName);
        Shared().isTemporaryInstance = true;
        Shared().m_Instance = engine::World::Get().CreateObject("Temp Instance of " + typeName).AddComponent<T>();
        if (!Shared().m_Instance)
            engine::Log::Error("Problem during the creation of {}", typeName);
    }

    void DestroyDuplicate()
    {
        engine::Log::Warning("Another instance of {} with name {} already exist! Destroying self ({})",
                             engine::TypeName(typeid(*this)), Shared().m_Instance->Owner().Name(), Owner().Name());
        Owner().Destroy();
        _markedForDestroy = true;
    }

    bool _persistAcrossScenes = false;
};
