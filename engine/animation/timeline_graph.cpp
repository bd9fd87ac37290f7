/*
 * Runs one play of a timeline. The constructor makes each track's mixer and behaviours and looks
 * for its object. Evaluate then weighs the clips and prepares the active ones on all tracks before
 * it processes any, and each track ends with its mixer. Markers go out separately, through
 * NotifyMarkers. A track's inputs match its clips by index, so both must keep the same order and
 * number.
 */
#include "engine/animation/timeline_graph.h"

namespace engine {
namespace {

// The range includes `from` but not `to`, so calls for 0 to 1 and 1 to 2 tell a marker at 1 once,
// in the second. The listener is tested anew for each marker, because receivers run their own code
// in between.
void Notify(const TimelineMarkers& markers, Ref<SceneObject> listener, double from, double to)
{
    for (const AssetRef<TimelineMarker>& marker : markers)
        if (listener && from <= marker->Time() && marker->Time() < to)
            listener->ForEachComponent<INotificationReceiver>(
                [&marker](auto& receiver) { receiver.OnNotify(*marker); });
}

} // namespace

TimelineGraph::TimelineGraph(AssetRef<Timeline> timeline, SceneObject& owner)
    : _timeline(std::move(timeline)), _owner(owner)
{
    for (const AssetRef<TimelineTrack>& asset : _timeline->Tracks()) {
        Track& track = _tracks.emplace_back(Track{.asset = asset, .mixer = asset->CreateMixer()});
        // A track without a target stays unbound: its clips get an empty `bound`, and its markers
        // reach nobody.
        if (!asset->Target().IsNull())
            ReportMistakes(asset->Target(), [&] { ReadValue(track.bound, asset->Target(), {owner}); });
        for (const AssetRef<TimelineClip>& clip : asset->Clips())
            track.inputs.push_back({clip->CreatePlayable({owner})});
    }
}

void TimelineGraph::Evaluate(double time)
{
    // The first evaluation sees 0 as its previous time, wherever the play begins.
    const double previousTime = std::exchange(_previousTime, time);
    for (Track& track : _tracks)
        Prepare(track, time);
    // The owner is tested before each track, since the clips of the one before may have done away
    // with it.
    for (Track& track : _tracks)
        if (_owner)
            Guarded(*_owner, [&] { Process(track, time, previousTime); });
}

void TimelineGraph::NotifyMarkers(double from, double to) const
{
    Notify(_timeline->Markers(), _owner, from, to);
    for (const Track& track : _tracks)
        Notify(track.asset->Markers(), track.bound, from, to);
}

/// A clip that ends with the timeline is still shown while the timeline is held there.
bool TimelineGraph::IsInside(const TimelineClip& clip, double time) const
{
    return clip.Start() <= time && (time < clip.End() || (time == clip.End() && time == _timeline->Duration()));
}

// Starts from the clip's own fades and multiplies in a share for each active neighbour. For clips
// 0 to 4 and 3 to 5 at time 3.25, progress is 0.25: the later gets 0.25 and the earlier 0.75.
float TimelineGraph::WeightOf(const TimelineClip& clip, const TimelineTrack& track, double time) const
{
    float weight = clip.EaseAt(time);
    for (const AssetRef<TimelineClip>& other : track.Clips()) {
        if (other.get() == &clip || !IsInside(*other, time))
            continue;
        // The later of two overlapping clips takes over from the earlier, across the overlap.
        const double start = std::max(clip.Start(), other->Start());
        const double end = std::min(clip.End(), other->End());
        // Clips 0 to 4 and 4 to 4 are both inside at the end of a timeline of length 4. Their
        // overlap has no length, so the later takes over at once, without a division by 0.
        const auto progress = static_cast<float>(end > start ? (time - start) / (end - start) : 1);
        const bool isLater = std::pair(clip.Start(), clip.End()) > std::pair(other->Start(), other->End());
        weight *= isLater ? progress : 1 - progress;
    }
    return weight;
}

void TimelineGraph::Prepare(Track& track, double time) const
{
    for (size_t i = 0; i < track.inputs.size(); ++i) {
        const TimelineClip& clip = *track.asset->Clips()[i];
        const bool isInside = IsInside(clip, time);
        // Clips outside are set to 0, or the mixer would go on seeing their last weight.
        track.inputs[i].weight = isInside ? WeightOf(clip, *track.asset, time) : 0;
        if (isInside)
            track.inputs[i].behaviour->PrepareData();
    }
}

void TimelineGraph::Process(Track& track, double time, double previousTime) const
{
    // With a clip that starts at 2, going from 1.5 to 2.5 gives it time 0.5 and previousTime -0.5.
    // The mixer runs even when no clip is active, so it can react to weights that are all 0.
    for (size_t i = 0; i < track.inputs.size(); ++i)
        if (const TimelineClip& clip = *track.asset->Clips()[i]; IsInside(clip, time))
            track.inputs[i].behaviour->ProcessFrame({time - clip.Start(), previousTime - clip.Start(), track.bound});
    if (track.mixer)
        track.mixer->ProcessFrame(track.inputs, track.bound);
}

} // namespace engine
