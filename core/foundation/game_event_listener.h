#pragma once

#include "core/foundation/game_event.h"
#include "engine/scene/component.h"

namespace Brackenloft::Core::ScriptableEvents {

/// While enabled, hands each raise of an event asset to authored bindings.
template <class T, class EventAsset, class Response>
class BaseGameEventListener : public engine::Component, public IGameEventListener<T> {
public:
    static void Describe(engine::Type<BaseGameEventListener>& type)
    {
        type.Field("gameEvent", &BaseGameEventListener::_gameEvent)
            .Field("eventResponse", &BaseGameEventListener::eventResponse);
    }

    const engine::AssetRef<EventAsset>& GameEvent() const { return _gameEvent; }
    void OnEventRaised(T item) override { eventResponse.Raise(std::move(item)); }

    Response eventResponse;

protected:
    void OnEnabled() override
    {
        if (_gameEvent)
            _gameEvent->RegisterListener(*this);
    }

    void OnDisabled() override
    {
        if (_gameEvent)
            _gameEvent->UnregisterListener(*this);
    }

private:
    engine::AssetRef<EventAsset> _gameEvent;
};

/// Responds to only the one payload.
template <class T, class EventAsset, class Response>
class ConditionalGameEventListener : public BaseGameEventListener<T, EventAsset, Response> {
    using Unconditional = BaseGameEventListener<T, EventAsset, Response>;

public:
    static void Describe(engine::Type<ConditionalGameEventListener>& type)
    {
        type.template Base<Unconditional>().Field("condition", &ConditionalGameEventListener::condition);
    }

    void OnEventRaised(T item) override
    {
        if (item == condition)
            Unconditional::OnEventRaised(std::move(item));
    }

    T condition{};
};

using StringResponseEvent = engine::Event<std::string>;
using VoidResponseEvent = engine::Event<Void>;

class StringEventListener : public BaseGameEventListener<std::string, StringEvent, StringResponseEvent> {};
class VoidEventListener : public BaseGameEventListener<Void, VoidEvent, VoidResponseEvent> {};

} // namespace Brackenloft::Core::ScriptableEvents
