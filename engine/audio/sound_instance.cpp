/*
 * Forwards calls to the shared playback, if there is one; Start also raises Started in Audio, on a
 * restart as well as the first time.
 */
#include "engine/audio/sound_instance.h"

#include "engine/audio/audio.h"

namespace engine {

void SoundInstance::Start() const
{
    if (!_playback)
        return;
    _playback->Start();
    Audio::Get().Started.Raise(_playback->Id());
}

void SoundInstance::Stop(StopMode mode) const
{
    if (_playback)
        _playback->Stop(mode);
}

bool SoundInstance::SetParameter(std::string_view name, float value) const
{
    return _playback && _playback->SetParameter(name, value);
}

} // namespace engine
