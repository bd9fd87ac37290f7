#pragma once

#include "tools/paint/brush.h"
#include "tools/paint/image.h"

namespace paint {

/// Paints over an underpainting. `corner` is its place in the sheet, from which all chance derives.
Image Repaint(Image underpainting, glm::ivec2 corner, const Brush& brush);

} // namespace paint
