#pragma once

#include "engine/base/shapes.h"

namespace RectExtensions {

/// `area` becomes the overlap, or the zero rectangle. Rectangles that only touch do not intersect.
inline bool Intersects(const engine::Rect& r1, const engine::Rect& r2, engine::Rect& area)
{
    const bool overlaps = r1.Overlaps(r2);
    const engine::Vec2 min = glm::max(r1.Min(), r2.Min());
    const engine::Vec2 max = glm::max(min, glm::min(r1.Max(), r2.Max()));
    area = overlaps ? engine::Rect::FromCorners(min, max) : engine::Rect{};
    return overlaps;
}

} // namespace RectExtensions
