#pragma once

#include "tools/paint/image.h"

namespace paint {

/// The way strokes run: along the underpainting's edges, and roughly level where it has none.
class Flow {
public:
    /// `corner` is the image's place in the sheet. An edge steers strokes for a few cells around it.
    Flow(const Image& underpainting, glm::ivec2 corner, int cellSize);

    /// A unit vector whose sign means nothing.
    glm::vec2 DirectionAt(glm::vec2 point) const;

private:
    glm::ivec2 _corner;
    int _cellSize;
    /// Aligns the cells with the sheet, however the image was trimmed.
    glm::ivec2 _phase;
    /// The structure tensor, as vectors at twice the edges' angle: so, opposite slopes add up and do not cancel.
    Grid<glm::vec2> _edges;
};

} // namespace paint
