#pragma once

#include "tools/sound/track.h"

#include <filesystem>

namespace sound {

/// Writes the track as Ogg Vorbis. The same track always gives the same bytes.
void WriteOgg(const Track& track, const std::filesystem::path& file);

} // namespace sound
