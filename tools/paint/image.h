#pragma once

#include "tools/paint/grid.h"

namespace paint {

/// sRGB colour and straight alpha, each from 0 to 1.
using Image = Grid<glm::vec4>;

constexpr float kByteMax = 255.0f;

/// Both judge alpha as it will be stored, in eight bits.
bool IsOpaque(const Image& image);
Region VisibleRegion(const Image& image);

/// Whatever of the region lies outside the image is transparent.
Image Crop(const Image& image, Region region);

/// Gives transparent pixels the colour of the nearest visible ones, so that neither the brush nor a texture filter
/// drags a fringe into the picture.
void BleedColour(Image& image);

} // namespace paint
