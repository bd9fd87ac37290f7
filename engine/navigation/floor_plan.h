#pragma once

#include "engine/base/shapes.h"

#include <vector>

namespace engine {

struct DataNode;
struct ReadContext;

/// A closed outline of any shape and winding.
struct Outline {
    std::vector<Vec2> points;

    static Outline OfRectangle(Vec2 corner, Vec2 opposite);
    bool operator==(const Outline&) const = default;
};

/// Either a list of [x, y] in the object's units, or a text of "x,y" pairs in the SVG coordinates of a picture that is
/// centred on the object. Two points are the opposite corners of a rectangle.
void ReadValue(Outline& value, const DataNode& node, const ReadContext& context);

/// The rectangle round all the points.
Rect Extent(const std::vector<Outline>& outlines);

/// Where one can walk: inside any outline and outside every hole.
struct FloorPlan {
    std::vector<Outline> outlines;
    std::vector<Outline> holes;

    bool operator==(const FloorPlan&) const = default;
};

} // namespace engine
