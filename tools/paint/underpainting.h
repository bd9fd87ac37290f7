#pragma once

#include "tools/paint/image.h"
#include "tools/paint/sheet.h"

namespace paint {

/// A layer as drawn, before the brush.
struct Underpainting {
    Image image;
    /// The image's place in the sheet, in pixels.
    glm::ivec2 corner;
    /// The same in SVG units. An authored box is kept exactly, even if it falls between pixels.
    Box box;
};

/// Renders a layer over its box, or else trimmed with a margin for the brush. Empty if the layer draws nothing.
std::optional<Underpainting> RenderLayer(const Sheet& sheet, const Layer& layer);

} // namespace paint
