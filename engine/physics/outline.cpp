/*
 * Counts the edges that lie to the right of the point at its height, each of which flips the
 * answer.
 */
#include "engine/physics/outline.h"

namespace engine {

bool Encloses(std::span<const Vec2> outline, Vec2 point)
{
    bool isInside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        // A level edge never spans the point, which also keeps the division below from dividing by
        // zero.
        const bool spansPoint = (from.y > point.y) != (to.y > point.y);
        if (spansPoint && point.x < LerpUnclamped(from.x, to.x, (point.y - from.y) / (to.y - from.y)))
            isInside = !isInside;
    }
    return isInside;
}

} // namespace engine
