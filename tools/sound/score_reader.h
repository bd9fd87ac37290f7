#pragma once

#include "tools/sound/score.h"

#include <istream>
#include <string>

namespace sound {

/// Reads the notation described in docs/sound.md. A mistake throws, with the source's name and the line.
Score ReadScore(std::istream& text, const std::string& sourceName);

} // namespace sound
