#pragma once

#include "tools/paint/image.h"

namespace paint {

/// The drawing as a hand would copy it, with no line quite straight and no two repeats of a pattern alike. Nothing
/// moves farther than `tremor` pixels along either axis. `corner` is the drawing's place in the sheet.
Image CopyFreehand(const Image& drawing, glm::ivec2 corner, float tremor);

} // namespace paint
