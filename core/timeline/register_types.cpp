/*
 * Registers the timeline types with the given registry, in three groups: text and visibility
 * tracks with their assets, play control, and notifications with markers. The using directive sits
 * inside the function, so the marker names are unqualified only there.
 */
#include "core/timeline/register_types.h"

#include "core/timeline/director_notifications.h"
#include "core/timeline/text_control_track.h"
#include "core/timeline/timeline_event_marker.h"
#include "core/timeline/timeline_play_control_track.h"
#include "core/timeline/visibility_control_track.h"
#include "engine/scene/type_registry.h"

void RegisterTimelineTypes(engine::TypeRegistry& types)
{
    using namespace Brackenloft::Core::Timeline::Markers;
    types.Add<TextControlTrack, TextControlAsset, VisibilityControlTrack, VisibilityControlAsset>();
    types.Add<TimelinePlayControlTrack, TimelinePlayControlAsset, TimelineController>();
    types.Add<TimelineNotifications::DirectorNotifications, TimelineEventMarker, TimelineEventMarkerReceiver>();
}
