#pragma once

#include "tools/paint/image.h"

#include <string_view>

namespace paint {

/// Renders an SVG document to fill an image of the given size. Throws if it cannot.
Image Rasterise(std::string_view svg, glm::ivec2 size);

} // namespace paint
