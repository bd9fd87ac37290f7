#pragma once

#include "engine/audio/playback.h"

#include <memory>

namespace engine {

/// A handle to an instance of an event or a snapshot. Every operation on an invalid handle does nothing.
/// Dropping the last handle releases the instance: it plays on until it ends, which a loop or snapshot never does.
class SoundInstance {
public:
    SoundInstance() = default;
    explicit SoundInstance(std::shared_ptr<Playback> playback) : _playback(std::move(playback)) {}

    bool IsValid() const { return _playback != nullptr; }
    PlaybackState State() const { return _playback ? _playback->State() : PlaybackState::Stopped; }

    /// Starts it, or starts it again.
    void Start() const;
    void Stop(StopMode mode) const;
    /// False when the event has no such parameter.
    bool SetParameter(std::string_view name, float value) const;
    /// Makes this handle invalid.
    void Release() { _playback.reset(); }

private:
    std::shared_ptr<Playback> _playback;
};

} // namespace engine
