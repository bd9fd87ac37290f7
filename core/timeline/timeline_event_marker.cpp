/*
 * Raises the event authored on a timeline marker when the marker's notification reaches the
 * receiver.
 */
#include "core/timeline/timeline_event_marker.h"

using namespace engine;

namespace Brackenloft::Core::Timeline::Markers {

void TimelineEventMarker::Describe(Type<TimelineEventMarker>& type)
{
    type.Base<TimelineMarker>().Field("throwEvent", &TimelineEventMarker::throwEvent);
}

void TimelineEventMarkerReceiver::OnNotify(const TimelineMarker& marker)
{
    // Markers of other types give null here and are passed over.
    if (const auto* eventMarker = dynamic_cast<const TimelineEventMarker*>(&marker))
        eventMarker->throwEvent.Raise();
}

} // namespace Brackenloft::Core::Timeline::Markers
