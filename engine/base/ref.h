#pragma once

#include "engine/base/object.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>

namespace engine {

/// Takes the type of a pointer to the target, which is known even where the target's type is only declared.
[[noreturn]] void ThrowEmptyReference(const std::type_info& pointerType);

/// A handle that reads as empty once its target is destroyed. Reaching through an empty one throws.
/// `T` is an `Object`, or an interface that one implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifetime(target != nullptr ? LifetimeOf(*target) : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : _target(other.Get()), _lifetime(other.GetLifetime())
    {
    }

    /// The target, or null.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _lifetime.IsAlive(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!_lifetime.IsAlive())
            ThrowEmptyReference(typeid(T*));
        return _target;
    }

    /// The same target as another type; empty when it is not one.
    template <class Other>
    Ref<Other> As() const
    {
        return dynamic_cast<Other*>(Get());
    }

    /// True for a handle that was never given a target, as opposed to one whose target is gone.
    bool IsUnset() const { return _lifetime == Lifetime(); }
    Lifetime GetLifetime() const { return _lifetime; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    static Lifetime LifetimeOf(T& target)
    {
        if constexpr (std::derived_from<T, Object>)
            return static_cast<const Object&>(target).GetLifetime();
        else
            return dynamic_cast<const Object&>(target).GetLifetime();
    }

    T* _target = nullptr;
    Lifetime _lifetime;
};

} // namespace engine
