#pragma once

#include "engine/animation/timeline.h"

namespace Brackenloft::Core::Timeline::Markers {

/// A timeline marker that carries an authored event.
class TimelineEventMarker : public engine::TimelineMarker {
public:
    static void Describe(engine::Type<TimelineEventMarker>& type);

    engine::Event<> throwEvent;
};

/// Raises the event of each `TimelineEventMarker` that its object is told of.
class TimelineEventMarkerReceiver : public engine::Component, public engine::INotificationReceiver {
public:
    void OnNotify(const engine::TimelineMarker& marker) override;
};

} // namespace Brackenloft::Core::Timeline::Markers
