#pragma once

#include "engine/audio/sound_output.h"

#include <map>

namespace engine {

class OpenAlBuffer;

/// Makes voices in the current OpenAL context.
class OpenAlVoices {
public:
    /// From memory when the clip has samples, else streamed from its file. A live stream is decoded by a thread of its
    /// own, so that no frame waits for it and it waits for no frame.
    std::unique_ptr<SoundVoice> Make(const SoundClip& clip, bool loop, bool isLive);

private:
    /// OpenAL copies what it is to play, so the voices of one clip share that copy.
    std::map<std::filesystem::path, std::weak_ptr<const OpenAlBuffer>> _sounding;
};

} // namespace engine
