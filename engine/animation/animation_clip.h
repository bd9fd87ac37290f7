#pragma once

#include "engine/animation/clip_track.h"
#include "engine/audio/sound_event_ref.h"
#include "engine/scene/asset.h"

namespace engine {

/// Keys for the fields of an object and its descendants, and sounds and calls on the way. A `Pose` shows it.
class AnimationClip : public Asset {
public:
    struct Sound {
        float time = 0;
        SoundEventRef event;
    };

    static void Describe(Type<AnimationClip>& type);

    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping; }
    /// Where the clip stands after playing for so long: wrapped when it loops, else held at its ends.
    float TimeAfter(double seconds) const;

    const std::vector<ClipTrack>& Tracks() const { return _tracks; }
    const std::vector<Sound>& Sounds() const { return _sounds; }
    /// Bindings by time, as authored. They can be resolved only once the animated object is known.
    const DataNode& Calls() const { return _calls; }

    void OnLoaded() override;

private:
    void ReadSounds(const DataNode& node, const ReadContext& context);

    float _length = 1;
    bool _isLooping = false;
    bool _isRelative = false;
    Interpolation _interpolation = Interpolation::Smooth;
    DataNode _authoredTracks;
    DataNode _calls;
    std::vector<Sound> _sounds;
    std::vector<ClipTrack> _tracks;
    /// What the keys name, held so that no frame has to wait for a picture.
    std::vector<AssetRef<Asset>> _assets;
};

} // namespace engine
