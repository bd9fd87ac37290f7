#pragma once

#include "engine/base/ref.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A list of listeners, each of which ends with its owner. Authored listeners run first, and code cannot remove them.
/// A change made during a raise affects only later raises; a listener that fails does not stop the others.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    /// Tells one listener from the same owner's others.
    using ListenerId = unsigned;

    ListenerId Add(const Object& owner, Callback callback)
    {
        Edit([&](Listeners& listeners) { listeners.push_back({owner, std::move(callback), ++_lastId}); });
        return _lastId;
    }

    /// Listens with one of the owner's own member functions.
    template <class Owner, class Class>
    ListenerId Add(Owner& owner, void (Class::*member)(Args...))
    {
        return Add(owner, [&owner, member](Args... args) { (owner.*member)(args...); });
    }

    void AddAuthored(const Object& owner, Callback callback)
    {
        Edit([&](Listeners& listeners) {
            const auto firstFromCode = std::find_if(listeners.begin(), listeners.end(), IsFromCode);
            listeners.insert(firstFromCode, {owner, std::move(callback), kAuthored});
        });
    }

    void Remove(ListenerId id)
    {
        RemoveIf([id](const Listener& listener) { return listener.id == id; });
    }

    /// Removes every listener that this owner added.
    void Remove(const Object& owner)
    {
        RemoveIf([&owner](const Listener& listener) { return listener.owner.Get() == &owner; });
    }

    /// Removes every listener that code added.
    void RemoveAll()
    {
        RemoveIf([](const Listener&) { return true; });
    }

    void Raise(Args... args) const
    {
        // Holding the list keeps it as it is, even if a listener edits this event or destroys it.
        const std::shared_ptr<const Listeners> listeners = _listeners;
        if (!listeners)
            return;
        for (const Listener& listener : *listeners)
            if (listener.owner)
                Guarded(*listener.owner, [&] { listener.callback(args...); });
    }

private:
    static constexpr ListenerId kAuthored = 0;

    struct Listener {
        Ref<const Object> owner;
        Callback callback;
        ListenerId id = kAuthored;
    };
    using Listeners = std::vector<Listener>;

    static bool IsFromCode(const Listener& listener) { return listener.id != kAuthored; }

    template <class Change>
    void Edit(Change change)
    {
        auto edited = _listeners ? std::make_shared<Listeners>(*_listeners) : std::make_shared<Listeners>();
        std::erase_if(*edited, [](const Listener& listener) { return !listener.owner; });
        change(*edited);
        _listeners = std::move(edited);
    }

    template <class Test>
    void RemoveIf(Test test)
    {
        Edit([&](Listeners& listeners) {
            std::erase_if(listeners, [&](const Listener& listener) { return IsFromCode(listener) && test(listener); });
        });
    }

    std::shared_ptr<const Listeners> _listeners;
    ListenerId _lastId = kAuthored;
};

} // namespace engine
