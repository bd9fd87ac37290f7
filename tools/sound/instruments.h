#pragma once

#include "tools/sound/score.h"

#include <string>

namespace sound {

/// The preset that scores call by this name. Throws when there is none.
Preset FindInstrument(const std::string& name);

} // namespace sound
