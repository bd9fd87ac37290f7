#pragma once

#include "core/foundation/math_helpers.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/mesh_renderer.h"

#include <array>

/// Builders of simple meshes, which face a camera that looks along +z, and a few operations in the plane.
namespace MeshHelpers {

inline constexpr engine::Color white = engine::kWhite;

/// Arrays that several quads are written into. The caller gives them their sizes.
struct QuadArrays {
    std::vector<engine::Vec3> vertices;
    std::vector<int> triangles;
    std::vector<engine::Vec2> uvs;
    std::vector<engine::Vec3> normals;
};

/// Where in each of them a quad goes.
struct QuadOffsets {
    int vertex = 0;
    int triangle = 0;
    int uv = 0;
    int normal = 0;
};

// These two throw when an array is too short.

/// The corners are bottom left, top left, bottom right, top right. Its normals are not of unit length.
void FillNonFlatQuad(const std::array<engine::Vec3, 4>& corners, QuadArrays& arrays, const QuadOffsets& offsets,
                     bool uvWorldSpace);
void FillQuad(float width, float height, bool centerOrigin, engine::Vec3 origin, QuadArrays& arrays,
              const QuadOffsets& offsets);

engine::AssetRef<engine::Mesh> CreateQuad(float width, float height, bool centerOrigin,
                                          std::optional<engine::Color> color = {});
engine::SceneObject& CreateQuadGO(float width, float height, bool centerOrigin, std::optional<engine::Color> color,
                                  engine::AssetRef<engine::Material> material);

/// `a` is the length of the bottom and `b` of the top. The colour is not applied.
engine::AssetRef<engine::Mesh> CreateTrapezoid(float a, float b, float height, engine::Color color);
/// Sub-mesh 1 is its back.
engine::AssetRef<engine::Mesh> CreateDoubleSidedTrapezoid(float a, float b, float height);
/// Clockwise from the top.
engine::AssetRef<engine::Mesh> CreateCircle(float radius, float segments);
/// A double-sided rectangle round the origin, some of whose corners are pulled inward at random.
engine::AssetRef<engine::Mesh> Create4PointPolygonWithinRect(const engine::Rect& rect, engine::Vec2 cornerOffsetMinMax,
                                                             int nrOfPointsToOffset);
engine::AssetRef<engine::Mesh> CreateMeshFromRects(std::span<const engine::Rect> rects, engine::Vec2 uvCenter);

/// Gives the object a solid outline through the vertices of the first mesh on or below it.
engine::PolygonCollider2D& SetupPolygon2DColliderForGO(engine::SceneObject& object);
engine::Bounds CalculateBoundingBoxMesh(const engine::SceneObject& transform, const engine::MeshFilter& meshFilter);

using Brackenloft::Core::MathHelpers::RandomWeightedSelect;

/// For parallel lines the points are not numbers.
struct Intersection {
    bool linesIntersect = false;
    bool segmentsIntersect = false;
    engine::Vec2 intersection{NAN};
    /// The point of each segment that is nearest to the intersection.
    engine::Vec2 closeP1{NAN};
    engine::Vec2 closeP2{NAN};
};

/// Of the line through p1 and p2 with that through p3 and p4.
Intersection FindIntersection(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4);

} // namespace MeshHelpers
