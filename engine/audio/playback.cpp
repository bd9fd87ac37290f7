/*
 * Moves a state and a fade level through start, fade in, fade out and end, while the virtual hooks
 * decide what really sounds. Update advances both by one frame and calls Stop itself once the fade
 * out is done or Continue returns false.
 */
#include "engine/audio/playback.h"

#include "engine/base/math.h"

namespace engine {

Playback::Playback(SoundId id, float fadeInSeconds, float fadeOutSeconds)
    : _id(id), _fadeInSeconds(fadeInSeconds), _fadeOutSeconds(fadeOutSeconds)
{
}

void Playback::Start()
{
    // The level is kept, so a start during a fade out rises again from where it was.
    _state = PlaybackState::Starting;
}

void Playback::Stop(StopMode mode)
{
    // A piano key may be pressed and let go within one slow frame, and should still be heard.
    if (_state == PlaybackState::Starting && mode == StopMode::AllowFadeOut)
        Update(0);
    if (mode == StopMode::AllowFadeOut && _level > 0) {
        _state = PlaybackState::Stopping;
        return;
    }
    _state = PlaybackState::Stopped;
    _level = 0;
    End();
}

void Playback::Update(float seconds)
{
    if (_state == PlaybackState::Starting && Begin())
        _state = PlaybackState::Playing;
    if (_state == PlaybackState::Starting || _state == PlaybackState::Stopped)
        return;

    Fade(seconds);
    const bool fadedOut = _state == PlaybackState::Stopping && _level <= 0;
    if (fadedOut || !Continue(seconds))
        Stop(StopMode::Immediate);
}

void Playback::Fade(float seconds)
{
    const bool fadingOut = _state == PlaybackState::Stopping;
    const float length = fadingOut ? _fadeOutSeconds : _fadeInSeconds;
    // A fade without length takes the whole step of 1 at once. With a length of 2 seconds, a frame
    // of 0.5 moves the level by 0.25.
    _level = MoveTowards(_level, fadingOut ? 0 : 1, length > 0 ? seconds / length : 1);
}

} // namespace engine
