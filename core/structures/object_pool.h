#pragma once

#include "core/structures/pool_inflation.h"

#include <memory>
#include <string>
#include <vector>

namespace BL {

/// What an `ObjectPool` needs of its objects.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    virtual bool IsPooled() const = 0;
    virtual void SetIsPooled(bool pooled) = 0;
    virtual const std::string& PoolName() const = 0;
    virtual void SetPoolName(const std::string& name) = 0;
    virtual std::shared_ptr<IPoolObject> CreateCopy() const = 0;
    virtual void Reset() = 0;
};

/// Keeps plain objects for reuse. It always holds one back, to copy when it has to grow.
class ObjectPool {
public:
    using Pooled = std::shared_ptr<IPoolObject>;

    /// `poolObject` is only copied. Without one the pool stays empty and unnamed.
    ObjectPool(std::string poolName, const Pooled& poolObject, int initialCount, PoolInflationType type,
               bool collectionIntegrityCheck, bool checkIfCorrectPool);

    /// Empty when the pool cannot grow.
    Pooled Get(bool reset);
    /// An object that is already in a pool is ignored.
    void Release(const Pooled& object);
    void AddObjectToPool(const Pooled& object);
    void PopulatePool(int initialCount);

    int AvailableCount() const { return static_cast<int>(_availableObjStack.size()); }
    int ObjectsInUse() const { return _objectsInUse; }

private:
    void AddCopyOf(const IPoolObject& original);

    std::vector<Pooled> _availableObjStack;
    PoolInflationType _inflationType;
    std::string _poolName;
    int _objectsInUse = 0;
    bool _checkIfCorrectPool;
};

} // namespace BL
