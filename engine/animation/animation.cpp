/*
 * Runs a single clip on an object's pose. Play creates the pose when first needed and sets the
 * starting time; Advance then moves the time, mixes the clip into the cleared pose, applies it and
 * makes the clip's calls. Advance relies on the pose from Play, which is also what sets
 * _isPlaying.
 */
#include "engine/animation/animation.h"

#include "engine/scene/type.h"

namespace engine {

void Animation::Describe(Type<Animation>& type)
{
    type.Field("clip", &Animation::_clip)
        .Field("playOnEnable", &Animation::_playsOnEnable)
        .Field("speed", &Animation::_speed)
        .Field("offset", &Animation::_offset)
        .Field("strength", &Animation::_strength)
        .Field("finished", &Animation::finished)
        .Operation("Play", &Animation::Play)
        .Operation("PlayClip", &Animation::PlayClip)
        .Operation("Stop", &Animation::Stop);
}

void Animation::Play()
{
    if (!_clip)
        return;
    if (!_pose)
        _pose.emplace(Owner());
    _pose->Invalidate();
    // An offset of 0.25 in a clip of 2 seconds starts at 0.5.
    _time = _offset * _clip->Length();
    _isPlaying = true;
}

void Animation::PlayClip(AssetRef<AnimationClip> clip)
{
    SetClip(std::move(clip));
    Play();
}

void Animation::OnEnabled()
{
    AnimationPlayer::OnEnabled();
    if (_playsOnEnable)
        Play();
}

void Animation::Advance(float seconds)
{
    if (!_isPlaying || !_clip)
        return;
    // A call may play another clip, so everything about this one is settled first.
    const AssetRef<AnimationClip> clip = _clip;
    const double from = _time;
    // The time runs on unwrapped, so a looping clip of 2 seconds can stand at 5 here.
    const double to = _time += seconds * _speed;
    const bool hasEnded = !clip->IsLooping() && to > clip->Length();
    _isPlaying = !hasEnded;

    _pose->Clear();
    _pose->Mix(clip, to, _strength);
    _pose->Apply();
    _pose->MakeCalls(clip, from, to);
    if (hasEnded)
        finished.Raise();
}

} // namespace engine
