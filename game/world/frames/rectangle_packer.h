#pragma once

#include "engine/base/shapes.h"

#include <optional>
#include <span>
#include <vector>

/// Fits rectangles into a larger one without overlap, each at the first free place from the bottom left.
namespace RectanglePacker {

/// One place for each rectangle, in order. One that finds no room, even by shrinking, is logged and gets none.
std::vector<std::optional<engine::Rect>> FindPlaces(const engine::Rect& bigRect, std::span<const engine::Rect> rects,
                                                    float positionIncrement, bool allowScale, float scaleDecrement);

/// Only the places that were found.
std::vector<engine::Rect> PackRectangles(const engine::Rect& bigRect, std::span<const engine::Rect> rects,
                                         float positionIncrement, bool allowScale, float scaleDecrement);

/// Rectangles that only touch do not overlap.
bool CheckOverlap(const engine::Rect& rect, std::span<const engine::Rect> others);

} // namespace RectanglePacker
