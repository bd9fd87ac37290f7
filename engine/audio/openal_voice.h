#pragma once

#include "engine/audio/sound_output.h"

namespace engine {

/// A voice in the current OpenAL context: from memory when the clip has samples, else streamed from its file.
/// A live stream is decoded by a thread of its own, so that no frame waits for it and it waits for no frame.
std::unique_ptr<SoundVoice> MakeOpenAlVoice(const SoundClip& clip, bool loop, bool isLive);

} // namespace engine
