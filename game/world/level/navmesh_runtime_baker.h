#pragma once

#include "engine/scene/routine.h"

namespace NavmeshRuntimeBaker {

/// Bakes the scene's navigation surfaces anew in the background, one after another.
engine::Routine BakeAsync();

} // namespace NavmeshRuntimeBaker
