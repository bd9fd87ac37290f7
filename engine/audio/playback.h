#pragma once

#include "engine/audio/sound_id.h"

#include <string_view>

namespace engine {

enum class PlaybackState { Stopped, Starting, Playing, Stopping };
enum class StopMode { AllowFadeOut, Immediate };

/// What an instance of an event and an instance of a snapshot have in common: they start, fade in, fade out and stop.
class Playback {
public:
    Playback(SoundId id, float fadeInSeconds, float fadeOutSeconds);
    virtual ~Playback() = default;

    SoundId Id() const { return _id; }
    PlaybackState State() const { return _state; }
    /// How far it has faded in, from 0 to 1.
    float Level() const { return _level; }

    void Start();
    void Stop(StopMode mode);
    void Update(float seconds);

    /// False when there is no such parameter.
    virtual bool SetParameter(std::string_view /*name*/, float /*value*/) { return false; }

private:
    /// Tried each frame after a start, until it is true or stops the playback.
    virtual bool Begin() { return true; }
    /// False once there is nothing left to play.
    virtual bool Continue(float /*seconds*/) { return true; }
    virtual void End() {}

    void Fade(float seconds);

    SoundId _id;
    float _fadeInSeconds;
    float _fadeOutSeconds;
    PlaybackState _state = PlaybackState::Stopped;
    float _level = 0;
};

} // namespace engine
