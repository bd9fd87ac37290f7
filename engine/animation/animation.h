#pragma once

#include "engine/animation/animation_system.h"
#include "engine/animation/pose.h"

namespace engine {

/// Plays one clip on its object: a swaying sign, a badge that pops up. For several states there is `Animator`.
class Animation : public AnimationPlayer {
public:
    static void Describe(Type<Animation>& type);

    const AssetRef<AnimationClip>& Clip() const { return _clip; }
    void SetClip(AssetRef<AnimationClip> clip) { _clip = std::move(clip); }

    /// From the start. Without a clip, nothing.
    void Play();
    void PlayClip(AssetRef<AnimationClip> clip);
    /// Leaves the object as it stands.
    void Stop() { _isPlaying = false; }
    /// Seconds that one run through the clip takes.
    float Length() const { return _clip->Length() / _speed; }

    /// A clip that does not loop has reached its end.
    Event<> finished;

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

private:
    void Advance(float seconds) override;

    AssetRef<AnimationClip> _clip;
    bool _playsOnEnable = true;
    float _speed = 1;
    /// The share of the clip at which it starts, so that neighbours do not move in step.
    float _offset = 0;
    /// How far it moves the object from its rest pose; 1 is as keyed.
    float _strength = 1;

    std::optional<Pose> _pose;
    double _time = 0;
    bool _isPlaying = false;
};

} // namespace engine
