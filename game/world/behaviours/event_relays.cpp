/*
 * Two components that pass a call on as an event, one alternating between two events, the other
 * after a delay.
 */
#include "game/world/behaviours/event_relays.h"

#include "engine/tween/tweens.h"

using namespace engine;

void ToggleEvents::Describe(Type<ToggleEvents>& type)
{
    type.Field("_event1", &ToggleEvents::_event1)
        .Field("_event2", &ToggleEvents::_event2)
        .Operation("Toggle", &ToggleEvents::Toggle);
}

void ToggleEvents::Toggle()
{
    // Flipped before raising, so the first call raises _event1, and a listener that toggles again
    // gets the other event.
    event1 = !event1;
    (event1 ? _event1 : _event2).Raise();
}

void DelayedEvent::Describe(Type<DelayedEvent>& type)
{
    type.Field("_delay", &DelayedEvent::_delay)
        .Field("_callback", &DelayedEvent::_callback)
        .Operation("DelayedEvent_UE", &DelayedEvent::DelayedEvent_UE);
}

void DelayedEvent::DelayedEvent_UE()
{
    Tweens::Delay(*this, _delay, [this] { _callback.Raise(); });
}
