#pragma once

#include "engine/scene/type.h"

#include <span>

/// What a timeline is made of. Each kind of track derives its own track, clip and behaviour from these.
namespace engine {

class TimelinePlayer;

/// One evaluation of a clip. The times are seconds from the clip's start.
struct ClipFrame {
    double time = 0;
    /// At the timeline's previous evaluation, which may have been outside the clip.
    double previousTime = 0;
    /// The object that the track is bound to, if any.
    Ref<SceneObject> bound;
};

/// What a clip does while the timeline is inside it. Each play gets behaviours of its own.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    /// Before any clip of the timeline is processed.
    virtual void PrepareData() {}
    virtual void ProcessFrame(const ClipFrame& /*frame*/) {}
};

/// A clip's behaviour and its share in this frame: 0 outside the clip, and less than 1 where it fades or overlaps.
struct TrackInput {
    std::unique_ptr<ClipBehaviour> behaviour;
    float weight = 0;
};

/// Sees all the clips of one track in every evaluation, after those that are active were processed.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;

    virtual void ProcessFrame(std::span<const TrackInput> inputs, Ref<SceneObject> bound) = 0;
};

/// A stretch of a track.
class TimelineClip : public Asset {
public:
    static void Describe(Type<TimelineClip>& type);

    double Start() const { return _start; }
    double Duration() const { return _duration; }
    double End() const { return _start + _duration; }
    /// Its weight by its own fades, at a time of the timeline that lies within it.
    float EaseAt(double time) const;

    /// `context` finds the scene's objects from the player.
    virtual std::unique_ptr<ClipBehaviour> CreatePlayable(const ReadContext& context) const = 0;

private:
    double _start = 0;
    double _duration = 1;
    double _easeIn = 0;
    double _easeOut = 0;
};

/// A clip whose settings are those of a behaviour, authored as its `template`, of which each play gets a copy.
template <class Behaviour>
class ClipOf : public TimelineClip {
public:
    static void Describe(Type<ClipOf>& type)
    {
        type.template Base<TimelineClip>().Field("template", &ClipOf::_template);
    }

    std::unique_ptr<ClipBehaviour> CreatePlayable(const ReadContext& /*context*/) const override
    {
        return std::make_unique<Behaviour>(_template);
    }

private:
    Behaviour _template;
};

/// A moment of which the timeline tells its receivers when it plays past.
class TimelineMarker : public Asset {
public:
    static void Describe(Type<TimelineMarker>& type);

    double Time() const { return _time; }

private:
    double _time = 0;
};

using TimelineMarkers = std::vector<AssetRef<TimelineMarker>>;

/// A component that hears a timeline's markers on the player's object, or a track's on the object bound to that.
class INotificationReceiver {
public:
    virtual ~INotificationReceiver() = default;

    virtual void OnNotify(const TimelineMarker& marker) = 0;
};

/// Clips and markers for one object. A kind of track derives from `TrackOf`.
class TimelineTrack : public Asset {
public:
    static void Describe(Type<TimelineTrack>& type);

    const std::vector<AssetRef<TimelineClip>>& Clips() const { return _clips; }
    const TimelineMarkers& Markers() const { return _markers; }
    /// The name of its object, which only a player can look for.
    const DataNode& Target() const { return _target; }

    /// Null for a track whose clips work alone.
    virtual std::unique_ptr<TrackMixer> CreateMixer() const { return nullptr; }

protected:
    void AddClip(AssetRef<TimelineClip> clip) { _clips.push_back(std::move(clip)); }

private:
    DataNode _target;
    std::vector<AssetRef<TimelineClip>> _clips;
    TimelineMarkers _markers;
};

/// A track that takes clips of one type.
template <class Clip>
class TrackOf : public TimelineTrack {
public:
    static void Describe(Type<TrackOf>& type)
    {
        const auto readClips = [](TrackOf& track, const DataNode& node, const ReadContext& context) {
            for (const DataNode& item : node.AsList())
                track.AddClip(Read<AssetRef<Clip>>(item, context));
        };
        type.template Base<TimelineTrack>().CustomField("clips", readClips);
    }
};

/// Tracks and markers along one clock. A `TimelinePlayer` plays it.
class Timeline : public Asset {
public:
    static void Describe(Type<Timeline>& type);

    /// As authored, or else up to its last clip or marker.
    double Duration() const { return _duration.value_or(0); }
    const std::vector<AssetRef<TimelineTrack>>& Tracks() const { return _tracks; }
    const TimelineMarkers& Markers() const { return _markers; }

    void OnLoaded() override;

private:
    std::optional<double> _duration;
    std::vector<AssetRef<TimelineTrack>> _tracks;
    TimelineMarkers _markers;
};

} // namespace engine
