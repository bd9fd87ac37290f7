#pragma once

#include "core/structures/pool_inflation.h"
#include "engine/scene/object_template.h"

namespace BL {

/// Keeps inactive copies of a template for reuse. It does not notice an object that is released twice, or is not its
/// own.
class TemplatePool {
public:
    /// Who hears of an object's coming and going: nobody; the `PoolListenerEvents` on it and its active descendants;
    /// or its components' own "OnSpawn" and "OnDespawn" operations. `BroadcastMessage` too tells nobody.
    enum class Notifications { None, PoolListeners, SendMessage, BroadcastMessage };

    /// Without a template the pool stays empty and unnamed.
    TemplatePool(std::string poolName, engine::AssetRef<engine::ObjectTemplate> objectTemplate, int initialCount,
                 PoolInflationType type, engine::Ref<engine::SceneObject> parent, bool collectionIntegrityCheck,
                 Notifications notificationType);

    /// Still inactive. Empty when the pool cannot grow, or the copy was destroyed meanwhile.
    engine::Ref<engine::SceneObject> Get(bool reset);
    void Release(engine::SceneObject& object);
    void AddObjectToPool(engine::SceneObject& object);
    void PopulatePool(int initialCount);

    void BroadCastSpawn(engine::SceneObject& spawnedObject) const;
    void BroadCastDespawn(engine::SceneObject& despawnedObject) const;

    const std::string& PoolName() const { return _poolName; }
    int AvailableCount() const { return static_cast<int>(_availableObjStack.size()); }
    int ObjectsInUse() const { return _objectsInUse; }

private:
    std::vector<engine::Ref<engine::SceneObject>> _availableObjStack;
    PoolInflationType _inflationType;
    std::string _poolName;
    int _objectsInUse = 0;
    engine::AssetRef<engine::ObjectTemplate> _template;
    Notifications _notifications;
    engine::Ref<engine::SceneObject> _parent;
};

} // namespace BL
