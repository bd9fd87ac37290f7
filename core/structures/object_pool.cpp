#include "core/structures/object_pool.h"

#include "core/foundation/list_extensions.h"

using namespace engine;
using namespace Brackenloft::Core;

namespace BL {
namespace {

IPoolObject& Require(const ObjectPool::Pooled& object)
{
    if (!object)
        throw EmptyReference("IPoolObject");
    return *object;
}

} // namespace

ObjectPool::ObjectPool(std::string poolName, const Pooled& poolObject, int initialCount, PoolInflationType type,
                       bool /*collectionIntegrityCheck*/, bool checkIfCorrectPool)
    : _inflationType(type), _checkIfCorrectPool(checkIfCorrectPool)
{
    if (!poolObject)
        return;
    _poolName = std::move(poolName);
    AddCopyOf(*poolObject);
    PopulatePool(std::max(1, initialCount));
}

ObjectPool::Pooled ObjectPool::Get(bool reset)
{
    if (AvailableCount() <= 1)
        PopulatePool(PoolGrowth(_inflationType, AvailableCount(), _objectsInUse));
    if (AvailableCount() <= 1)
        return nullptr;

    Pooled object = ListExtensions::GetLastAndRemove(_availableObjStack);
    ++_objectsInUse;
    object->SetIsPooled(false);
    if (reset)
        object->Reset();
    return object;
}

void ObjectPool::Release(const Pooled& object)
{
    const IPoolObject& released = Require(object);
    if (_checkIfCorrectPool && released.PoolName() != _poolName) {
        Log::Error("Trying to add object to incorrect pool {0} {1}", released.PoolName(), _poolName);
    } else if (!released.IsPooled()) {
        --_objectsInUse;
        AddObjectToPool(object);
    }
}

void ObjectPool::AddObjectToPool(const Pooled& object)
{
    Require(object).SetIsPooled(true);
    _availableObjStack.push_back(object);
}

void ObjectPool::PopulatePool(int initialCount)
{
    for (int i = 0; i < initialCount && !_availableObjStack.empty(); ++i)
        AddCopyOf(*_availableObjStack.back());
}

void ObjectPool::AddCopyOf(const IPoolObject& original)
{
    const Pooled copy = original.CreateCopy();
    Require(copy).SetPoolName(_poolName);
    AddObjectToPool(copy);
}

} // namespace BL
