/*
 * Hands out inactive copies of a template and takes them back. `Get` grows the stack when it runs
 * low, takes a copy from its end and may announce the spawn; `Release` announces the despawn,
 * switches the object off and puts it back. Announcements go through `Notify`, which picks the
 * route by the pool's setting. `_objectsInUse` counts what is handed out and feeds into the
 * growth.
 */
#include "core/structures/template_pool.h"

#include "core/foundation/list_extensions.h"
#include "core/structures/pool_components.h"
#include "engine/scene/type_registry.h"

using namespace engine;
using namespace Brackenloft::Core;

namespace BL {
namespace {

// Holds one notice in both forms: the name serves the lookup of declared operations, the member
// pointer the direct call on listeners.
struct Message {
    const char* name;
    void (PoolListenerEvents::*listen)();
};

constexpr Message kOnSpawn{"OnSpawn", &PoolListenerEvents::OnSpawn};
constexpr Message kOnDespawn{"OnDespawn", &PoolListenerEvents::OnDespawn};

/// Goes by the descendants' own flags, because an object that is being spawned is not active yet.
void TellListeners(SceneObject& object, Message message)
{
    object.ForEachComponent<PoolListenerEvents>([message](PoolListenerEvents& events) { (events.*message.listen)(); });
    // An inactive child cuts off its whole subtree, even where grandchildren are flagged active.
    // The starting object itself is not tested.
    for (const Ref<SceneObject>& child : object.CopyChildren())
        if (child && child->IsActiveSelf())
            TellListeners(*child, message);
}

// Finds the operation through the registry, so only registered types are reached. An operation
// that takes an argument is skipped. The search ends at the first match, so a component that is an
// instance of several declaring types is called once.
void CallIfDeclared(Component& component, std::string_view name)
{
    for (const auto& [typeName, type] : TypeRegistry::Get().All()) {
        const OperationInfo* operation = type->FindOperation(name);
        if (operation != nullptr && !operation->argumentType && type->isInstance(component))
            return operation->call(component, {});
    }
}

// `SendMessage` reaches only the object's own components, while `PoolListeners` also descends to
// its children. The other settings match neither branch.
void Notify(TemplatePool::Notifications notifications, SceneObject& object, Message message)
{
    if (notifications == TemplatePool::Notifications::PoolListeners)
        TellListeners(object, message);
    else if (notifications == TemplatePool::Notifications::SendMessage)
        object.ForEachComponent<Component>(
            [message](Component& component) { CallIfDeclared(component, message.name); });
}

} // namespace

TemplatePool::TemplatePool(std::string poolName, AssetRef<ObjectTemplate> objectTemplate, int initialCount,
                           PoolInflationType type, Ref<SceneObject> parent, bool /*collectionIntegrityCheck*/,
                           Notifications notificationType)
    : _inflationType(type), _template(std::move(objectTemplate)), _notifications(notificationType)
{
    if (!_template)
        return;
    _poolName = std::move(poolName);
    _parent = parent;
    // At least one copy is made, so a count of 0 or less gives 1.
    PopulatePool(std::max(1, initialCount));
}

Ref<SceneObject> TemplatePool::Get(bool reset)
{
    // Growth starts while one copy is still left. If it adds nothing, the answer is empty and that
    // copy stays in the stack.
    if (const int before = AvailableCount(); before < 2) {
        PopulatePool(PoolGrowth(_inflationType, before, _objectsInUse));
        if (AvailableCount() == before)
            return nullptr;
    }
    // The most recently returned copy goes out first. A destroyed one is dropped from the stack
    // without being counted as in use, so a later call can still succeed.
    const Ref<SceneObject> object = ListExtensions::GetLastAndRemove(_availableObjStack);
    if (!object || object->IsDoomed())
        return nullptr;
    ++_objectsInUse;
    // `reset` governs only the spawn notice; switching the object on is left to the caller.
    if (reset)
        BroadCastSpawn(*object);
    return object;
}

void TemplatePool::Release(SceneObject& object)
{
    --_objectsInUse;
    // Announced before `AddObjectToPool` switches the object off, so listeners run ahead of the
    // deactivation.
    BroadCastDespawn(object);
    AddObjectToPool(object);
    object.SetParent(_parent);
}

void TemplatePool::AddObjectToPool(SceneObject& object)
{
    object.SetActive(false);
    _availableObjStack.emplace_back(object);
}

// Adds to what is there rather than filling up to a total. The template is tested on each round,
// so the loop ends if it goes away.
void TemplatePool::PopulatePool(int initialCount)
{
    for (int i = 0; i < initialCount && _template; ++i)
        AddObjectToPool(*_template->Instantiate(nullptr, [this](SceneObject& copy) { copy.SetParent(_parent); }));
}

void TemplatePool::BroadCastSpawn(SceneObject& spawnedObject) const
{
    Notify(_notifications, spawnedObject, kOnSpawn);
}

void TemplatePool::BroadCastDespawn(SceneObject& despawnedObject) const
{
    Notify(_notifications, despawnedObject, kOnDespawn);
}

} // namespace BL
