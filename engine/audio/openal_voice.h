#pragma once

#include "engine/audio/sound_output.h"

namespace engine {

/// A voice in the current OpenAL context: from memory when the clip has samples, else streamed from its file.
std::unique_ptr<SoundVoice> MakeOpenAlVoice(const SoundClip& clip, bool loop);

} // namespace engine
