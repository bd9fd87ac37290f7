#pragma once

#include "tools/sound/score.h"
#include "tools/sound/track.h"

#include <filesystem>

namespace sound {

/// Plays a whole score at the loudness it asks for, or as near to that as it can come without clipping.
Track MixDown(const Score& score, const std::filesystem::path& soundFont);

} // namespace sound
