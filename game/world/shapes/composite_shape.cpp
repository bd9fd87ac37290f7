/*
 * Turns closed outlines into one flat mesh. Each outline is flattened to the plane, checked and
 * triangulated, then nested by how many others enclose it. Those with an even count become solid
 * polygons, and the odd ones become holes in their closest encloser. The polygons are triangulated
 * once more with their holes, and their points are lifted back into space.
 */
#include "game/world/shapes/composite_shape.h"

#include "engine/scene/type.h"
#include "game/world/shapes/maths_2d.h"
#include "game/world/shapes/triangulator.h"

using namespace engine;

namespace Corvin::Geometry {
namespace {

struct LineSegment {
    Vec2 a;
    Vec2 b;
};

/// One outline, prepared for nesting.
struct CompositeShapeData {
    CompositeShapeData(const Shape& shape, PlaneType planeType)
    {
        for (const Vec3& point : shape.points)
            points.push_back(planeType == PlaneType::XY ? ExtensionMethods::ToXY(point)
                                                        : ExtensionMethods::ToXZ(point));
        // Neighbouring edges only touch, which is no crossing.
        IsValidShape = points.size() >= 3 && !OverlapsPartially(*this);
        if (IsValidShape) {
            polygon = Polygon(points);
            triangles = Triangulator(polygon).Triangulate();
        }
    }

    // The last edge runs from the last point back to the first.
    LineSegment Edge(size_t index) const { return {points[index], points[(index + 1) % points.size()]}; }
    // An outline with no parents is solid, one with 1 is a hole, one with 2 an island.
    bool IsHole() const { return parents.size() % 2 == 1; }

    // Without triangles, as after a failed triangulation, an outline covers nothing.
    bool Covers(Vec2 point) const
    {
        // The indices belong to the polygon's points, not to the outline's own, because Polygon
        // may have reversed their order.
        const auto corner = [this](size_t i) { return polygon.points[triangles[i]]; };
        for (size_t i = 0; i < triangles.size(); i += 3)
            if (Maths2D::PointInTriangle(corner(i), corner(i + 1), corner(i + 2), point))
                return true;
        return false;
    }

    bool IsParentOf(const CompositeShapeData& other) const
    {
        // Without this, two identical outlines would be each other's parent and both count as
        // holes. As it is, the earlier one encloses the later.
        const bool isItsChild = std::find(parents.begin(), parents.end(), &other) != parents.end();
        return !isItsChild && Covers(other.points.front()) && !OverlapsPartially(other);
    }

    bool OverlapsPartially(const CompositeShapeData& other) const
    {
        for (size_t i = 0; i < points.size(); ++i)
            for (size_t j = 0; j < other.points.size(); ++j)
                if (Maths2D::LineSegmentsIntersect(Edge(i).a, Edge(i).b, other.Edge(j).a, other.Edge(j).b))
                    return true;
        return false;
    }

    /// Of two holes that cross, the later one stays.
    void ValidateHoles()
    {
        for (auto hole = holes.begin(); hole != holes.end();) {
            const auto crossesIt = [hole](const CompositeShapeData* later) {
                return (*hole)->OverlapsPartially(*later);
            };
            // Erasing yields the next hole, so the loop moves on either way. If A crosses B and B
            // crosses C, both A and B go and C stays.
            hole = std::any_of(hole + 1, holes.end(), crossesIt) ? holes.erase(hole) : hole + 1;
        }
    }

    Polygon::Outline points;
    Polygon polygon{Polygon::Outline()};
    std::vector<int> triangles;
    // Points at elements of the list given to Nest, which must not grow or be reordered
    // afterwards.
    std::vector<CompositeShapeData*> parents;
    std::vector<const CompositeShapeData*> holes;
    bool IsValidShape = false;
};

void Nest(std::vector<CompositeShapeData>& outlines)
{
    for (CompositeShapeData& outer : outlines)
        for (CompositeShapeData& inner : outlines)
            if (&outer != &inner && outer.IsParentOf(inner))
                inner.parents.push_back(&outer);

    const auto liesFurtherOut = [](const CompositeShapeData* a, const CompositeShapeData* b) {
        return a->parents.size() < b->parents.size();
    };
    // Runs after the parent counts are complete, since the direct parent is the one with the most
    // parents itself. With A around B around C around D, the counts are 0, 1, 2 and 3, so D
    // becomes a hole of C.
    for (const CompositeShapeData& outline : outlines)
        if (outline.IsHole())
            (*std::max_element(outline.parents.begin(), outline.parents.end(), liesFurtherOut))
                ->holes.push_back(&outline);
}

} // namespace

void Shape::Describe(Type<Shape>& type)
{
    type.Field("points", &Shape::points);
}

AssetRef<Mesh> CompositeShape::GetMesh(float height) const
{
    std::vector<Vec2> points;
    std::vector<int> triangles;
    for (const Polygon& polygon : Process()) {
        // Indices start at 0 in each polygon and are shifted by the points gathered so far, so the
        // points are added only afterwards. After a first polygon of 4 points, index 2 of the
        // second becomes 6.
        for (const int index : Triangulator(polygon).Triangulate())
            triangles.push_back(static_cast<int>(points.size()) + index);
        points.insert(points.end(), polygon.points.begin(), polygon.points.end());
    }

    std::vector<Vec3> vertices;
    // The front face comes first, because the triangle indices reach only the first set of points.
    for (const float towardFront : {height / 2, -height / 2})
        for (const Vec2 point : points)
            vertices.push_back(Lift(point, towardFront));

    auto mesh = MakeAsset<Mesh>();
    // Must come before the vertices are moved away, as it reads their count.
    mesh->SetNormals(std::vector(vertices.size(), kUp));
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::vector<Polygon> CompositeShape::Process() const
{
    std::vector<CompositeShapeData> outlines;
    for (const Shape& shape : _shapes)
        if (CompositeShapeData outline(shape, _planeType); outline.IsValidShape)
            outlines.push_back(std::move(outline));
    // Waits until the list is full, because growth would move the elements that the stored
    // pointers refer to.
    Nest(outlines);

    std::vector<Polygon> solids;
    for (CompositeShapeData& outline : outlines) {
        if (outline.IsHole())
            continue;
        outline.ValidateHoles();
        std::vector<Polygon::Outline> holes;
        holes.reserve(outline.holes.size());
        for (const CompositeShapeData* hole : outline.holes)
            holes.push_back(hole->points);
        solids.emplace_back(outline.points, holes);
    }
    return solids;
}

Vec3 CompositeShape::Lift(Vec2 point, float towardFront) const
{
    // In the XY plane the front is toward negative z, so a height of 0.1 puts the front face at z
    // -0.05. In the other plane it is toward positive y.
    return _planeType == PlaneType::XY ? Vec3(point, -towardFront) : Vec3(point.x, towardFront, point.y);
}

} // namespace Corvin::Geometry
