#pragma once

#include "engine/scene/scene_object.h"

namespace EventSystemHelpers {

/// What the standard input module last hit under the primary touch. Empty without that module or a touchscreen.
engine::Ref<engine::SceneObject> ObjectUnderPointer();

} // namespace EventSystemHelpers
