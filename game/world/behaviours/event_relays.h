#pragma once

#include "engine/scene/component.h"

/// Raises its two events in turn.
class ToggleEvents : public engine::Component {
public:
    static void Describe(engine::Type<ToggleEvents>& type);

    void Toggle();

private:
    engine::Event<> _event1;
    engine::Event<> _event2;
    /// The first was the last to be raised.
    bool event1 = false;
};

/// Raises its event a while after each request, even if its object has been hidden by then.
class DelayedEvent : public engine::Component {
public:
    static void Describe(engine::Type<DelayedEvent>& type);

    void DelayedEvent_UE();

private:
    float _delay = 0;
    engine::Event<> _callback;
};
