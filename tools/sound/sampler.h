#pragma once

#include "tools/sound/performance.h"
#include "tools/sound/track.h"

#include <filesystem>

namespace sound {

/// Plays notes on one instrument of a sound font, without reverberation, until the last has died away.
Track PlayInstrument(const std::filesystem::path& soundFont, Preset preset, const std::vector<Note>& notes);

} // namespace sound
