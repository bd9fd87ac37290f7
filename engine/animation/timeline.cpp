/*
 * Describes the fields of timeline assets, works out how a clip fades, and settles a timeline's
 * length once it is loaded.
 */
#include "engine/animation/timeline.h"

namespace engine {
namespace {

double LastTime(const TimelineMarkers& markers)
{
    double last = 0;
    for (const AssetRef<TimelineMarker>& marker : markers)
        last = std::max(last, marker->Time());
    return last;
}

} // namespace

void TimelineClip::Describe(Type<TimelineClip>& type)
{
    type.Field("start", &TimelineClip::_start)
        .Field("duration", &TimelineClip::_duration)
        .Field("easeIn", &TimelineClip::_easeIn)
        .Field("easeOut", &TimelineClip::_easeOut);
}

// Multiplies both fades. With start 2, duration 4, easeIn 1 and easeOut 2, time 2.5 gives 0.5 * 1
// and time 5 gives 1 * 0.5. Within the clip, a fade of length 0 yields 1 and never divides.
float TimelineClip::EaseAt(double time) const
{
    const auto ramp = [](double seconds, double length) { return seconds < length ? seconds / length : 1; };
    return static_cast<float>(ramp(time - _start, _easeIn) * ramp(End() - time, _easeOut));
}

void TimelineMarker::Describe(Type<TimelineMarker>& type)
{
    type.Field("time", &TimelineMarker::_time);
}

void TimelineTrack::Describe(Type<TimelineTrack>& type)
{
    type.Field("target", &TimelineTrack::_target).Field("markers", &TimelineTrack::_markers);
}

void Timeline::Describe(Type<Timeline>& type)
{
    type.Field("duration", &Timeline::_duration)
        .Field("tracks", &Timeline::_tracks)
        .Field("markers", &Timeline::_markers);
}

void Timeline::OnLoaded()
{
    // An authored duration is kept even if clips or markers lie beyond it; a timeline with none of
    // either gets 0.
    double last = LastTime(_markers);
    for (const AssetRef<TimelineTrack>& track : _tracks) {
        last = std::max(last, LastTime(track->Markers()));
        for (const AssetRef<TimelineClip>& clip : track->Clips())
            last = std::max(last, clip->End());
    }
    _duration = _duration.value_or(last);
}

} // namespace engine
