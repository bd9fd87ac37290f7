#pragma once

#include "engine/base/math.h"

#include <vector>

namespace Corvin::Geometry {

/// A hull with holes in one list of points: the hull first, counter-clockwise, then each hole, clockwise.
struct Polygon {
    using Outline = std::vector<engine::Vec2>;

    /// The outlines may run either way round.
    explicit Polygon(const Outline& hull, const std::vector<Outline>& holes = {});

    static bool PointsAreCounterClockwise(const Outline& outline);

    int IndexOfFirstPointInHole(int holeIndex) const { return holeStartIndices.at(holeIndex); }
    int IndexOfPointInHole(int index, int holeIndex) const { return IndexOfFirstPointInHole(holeIndex) + index; }
    engine::Vec2 GetHolePoint(int index, int holeIndex) const
    {
        return points.at(IndexOfPointInHole(index, holeIndex));
    }

    std::vector<engine::Vec2> points;
    int numPoints = 0;
    int numHullPoints = 0;
    std::vector<int> numPointsPerHole;
    int numHoles = 0;
    std::vector<int> holeStartIndices;

private:
    void Append(const Outline& outline, bool counterClockwise);
};

} // namespace Corvin::Geometry
