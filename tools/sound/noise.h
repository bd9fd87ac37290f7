#pragma once

#include "tools/sound/performance.h"
#include "tools/sound/track.h"

namespace sound {

/// Plays each note as a band of noise around its pitch.
Track PlayNoise(const NoiseShape& shape, const std::vector<Note>& notes, Random& random);

} // namespace sound
