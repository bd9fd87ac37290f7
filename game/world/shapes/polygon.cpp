/*
 * Lays a hull and its holes end to end in one list, turning each outline to the direction its role
 * needs. The start and length of each hole are noted on the way.
 */
#include "game/world/shapes/polygon.h"

namespace Corvin::Geometry {

Polygon::Polygon(const Outline& hull, const std::vector<Outline>& holes)
    : numHullPoints(static_cast<int>(hull.size())), numHoles(static_cast<int>(holes.size()))
{
    Append(hull, true);
    for (const Outline& hole : holes) {
        // Read before the append, while the count still equals the hole's first index.
        holeStartIndices.push_back(numPoints);
        numPointsPerHole.push_back(static_cast<int>(hole.size()));
        Append(hole, false);
    }
}

bool Polygon::PointsAreCounterClockwise(const Outline& outline)
{
    // Sums twice the signed area, negative for counter-clockwise. The square (0,0), (1,0), (1,1),
    // (0,1) gives -2.
    double sum = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::dvec2 from = outline[i];
        const glm::dvec2 to = outline[(i + 1) % outline.size()];
        sum += (to.x - from.x) * (to.y + from.y);
    }
    return sum < 0;
}

void Polygon::Append(const Outline& outline, bool counterClockwise)
{
    if (PointsAreCounterClockwise(outline) == counterClockwise)
        points.insert(points.end(), outline.begin(), outline.end());
    else
        points.insert(points.end(), outline.rbegin(), outline.rend());
    numPoints = static_cast<int>(points.size());
}

} // namespace Corvin::Geometry
