#pragma once

#include "engine/animation/timeline.h"

namespace engine {

/// One play of a timeline: its clips' behaviours and its tracks' mixers, bound to the objects of a scene.
class TimelineGraph {
public:
    /// Objects are looked for from `owner`. One that cannot be found is an error in the log.
    TimelineGraph(AssetRef<Timeline> timeline, SceneObject& owner);

    void Evaluate(double time);
    /// Tells the receivers of each marker from `from` up to `to`.
    void NotifyMarkers(double from, double to) const;

private:
    struct Track {
        AssetRef<TimelineTrack> asset;
        Ref<SceneObject> bound;
        /// By clip.
        std::vector<TrackInput> inputs;
        std::unique_ptr<TrackMixer> mixer;
    };

    bool IsInside(const TimelineClip& clip, double time) const;
    float WeightOf(const TimelineClip& clip, const TimelineTrack& track, double time) const;
    void Prepare(Track& track, double time) const;
    void Process(Track& track, double time, double previousTime) const;

    AssetRef<Timeline> _timeline;
    Ref<SceneObject> _owner;
    std::vector<Track> _tracks;
    double _previousTime = 0;
};

} // namespace engine
