#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

/// Cuts the graphics on and below its object to its rectangle, for the eye and for the pointer. It must stand upright.
class RectMask : public UiElement {};

} // namespace engine
