#pragma once

#include "engine/scene/type.h"

#include <vector>

namespace Brackenloft::Core::ScriptableEvents {

/// The payload of an event that has none.
struct Void {
    bool operator==(const Void&) const = default;
};

/// Whatever implements this must also be an `engine::Object`.
template <class T>
class IGameEventListener {
public:
    virtual void OnEventRaised(T item) = 0;

protected:
    ~IGameEventListener() = default;
};

/// An event that is an asset, so that whoever raises it and whoever listens need only share its name.
template <class T>
class BaseGameEvent : public engine::DataAsset {
public:
    using Listener = engine::Ref<IGameEventListener<T>>;

    static void Describe(engine::Type<BaseGameEvent>& type) { type.Operation("Raise", &BaseGameEvent::Raise); }

    /// Calls the latest listener first, so that one may leave, and others join, without upsetting the walk.
    virtual void Raise(T item)
    {
        for (size_t i = _eventListeners.size(); i-- > 0;)
            if (i < _eventListeners.size() && _eventListeners[i])
                _eventListeners[i]->OnEventRaised(item);
    }

    void RegisterListener(IGameEventListener<T>& listener)
    {
        if (std::find(_eventListeners.begin(), _eventListeners.end(), Listener(listener)) == _eventListeners.end())
            _eventListeners.emplace_back(listener);
    }

    void UnregisterListener(IGameEventListener<T>& listener) { std::erase(_eventListeners, Listener(listener)); }

private:
    std::vector<Listener> _eventListeners;
};

/// Passes on only the one payload.
template <class T>
class ConditionalGameEvent : public BaseGameEvent<T> {
public:
    static void Describe(engine::Type<ConditionalGameEvent>& type)
    {
        type.template Base<BaseGameEvent<T>>().Field("condition", &ConditionalGameEvent::condition);
    }

    void Raise(T item) override
    {
        if (item == condition)
            BaseGameEvent<T>::Raise(std::move(item));
    }

    T condition{};
};

class VoidEvent : public BaseGameEvent<Void> {
public:
    static void Describe(engine::Type<VoidEvent>& type)
    {
        type.Operation("Raise", static_cast<void (VoidEvent::*)()>(&VoidEvent::Raise));
    }

    using BaseGameEvent::Raise;
    void Raise() { Raise(Void()); }
};

class StringEvent : public BaseGameEvent<std::string> {};

/// Despite the name, it has no condition.
class ConditionalIntEvent : public BaseGameEvent<int> {};

} // namespace Brackenloft::Core::ScriptableEvents
