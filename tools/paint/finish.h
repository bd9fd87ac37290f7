#pragma once

#include "tools/paint/canvas.h"

namespace paint {

/// The dry picture: the paint and the weave beneath it lit from the upper left, and cut to a hand-made version of the
/// underpainting's silhouette. `corner` is the picture's place in the sheet.
Image Finish(const Canvas& canvas, const Image& underpainting, glm::ivec2 corner, const Brush& brush);

} // namespace paint
