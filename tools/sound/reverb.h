#pragma once

#include "tools/sound/track.h"

namespace sound {

/// What a warm, middling room gives back when the track is played in it: the echoes alone, with their tail.
Track Reverberate(const Track& track);

} // namespace sound
