#pragma once

#include "engine/render/mesh.h"
#include "game/world/shapes/polygon.h"

namespace Corvin::Geometry {

enum class PlaneType { XY, ZX };

/// One closed outline.
struct Shape {
    static void Describe(engine::Type<Shape>& type);

    std::vector<engine::Vec3> points;
};

/// Outlines that make one flat mesh: one inside another is a hole, one inside a hole an island, and so on.
/// An outline that crosses itself, or has fewer than three points, is left out.
class CompositeShape {
public:
    CompositeShape(std::vector<Shape> shapes, PlaneType planeType) : _shapes(std::move(shapes)), _planeType(planeType)
    {
    }

    /// The vertices lie on two faces, `height` apart. Only the front or upper one has triangles.
    engine::AssetRef<engine::Mesh> GetMesh(float height) const;

private:
    /// The solid outlines, each with its holes.
    std::vector<Polygon> Process() const;
    engine::Vec3 Lift(engine::Vec2 point, float towardFront) const;

    std::vector<Shape> _shapes;
    PlaneType _planeType;
};

} // namespace Corvin::Geometry
