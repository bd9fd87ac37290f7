/*
 * Reads a clip's authored data and turns it into tracks, timed sounds and loaded assets. The
 * tracks are built in OnLoaded, since they need the length, loop, relative and ease settings,
 * which have to be read by then.
 */
#include "engine/animation/animation_clip.h"

#include "engine/animation/keys.h"
#include "engine/scene/assets.h"
#include "engine/scene/type.h"

namespace engine {

void AnimationClip::Describe(Type<AnimationClip>& type)
{
    type.Field("length", &AnimationClip::_length)
        .Field("loop", &AnimationClip::_isLooping)
        .Field("relative", &AnimationClip::_isRelative)
        .Field("ease", &AnimationClip::_interpolation)
        .Field("tracks", &AnimationClip::_authoredTracks)
        .CustomField("sounds", std::mem_fn(&AnimationClip::ReadSounds))
        .Field("calls", &AnimationClip::_calls);
}

float AnimationClip::TimeAfter(double seconds) const
{
    // After 5 seconds a looping clip of 2 seconds stands at 1, and after -0.5 at 1.5, because
    // floor rounds down. A looping clip of length 0 would divide by zero here; it goes to the
    // clamp instead and gives 0.
    if (_isLooping && _length > 0)
        return static_cast<float>(seconds - std::floor(seconds / _length) * _length);
    return Clamp(static_cast<float>(seconds), 0.0F, _length);
}

void AnimationClip::OnLoaded()
{
    const ClipStyle style{_length, _isLooping, _isRelative, _interpolation};
    for (const DataNode& entry : _authoredTracks.AsMap())
        ReportMistakes(entry, [&] { _tracks.emplace_back(entry, style); });
    _assets = Assets::Get().LoadNamedIn(_authoredTracks);
}

void AnimationClip::ReadSounds(const DataNode& node, const ReadContext& context)
{
    for (const DataNode& entry : node.AsMap())
        _sounds.push_back({ReadNumberKey(entry), Read<SoundEventRef>(entry, context)});
}

} // namespace engine
