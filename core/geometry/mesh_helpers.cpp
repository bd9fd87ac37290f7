/*
 * Builds small flat meshes, writes quads into shared arrays, and answers a few geometric
 * questions. Most builders make a list of 2D corners, pass it with a triangle list to
 * CreateFlatMesh, and let Recalculated replace the provisional normals. Corner order, triangle
 * list and UV order depend on one another, so a change to one needs the others checked.
 */
#include "core/geometry/mesh_helpers.h"

#include "core/foundation/array_extensions.h"
#include "core/foundation/bl_random.h"
#include "core/foundation/extensions.h"
#include "core/foundation/vector_extensions.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

using namespace engine;
using namespace Brackenloft::Core;

namespace MeshHelpers {
namespace {

constexpr Vec3 kBack{0, 0, -1};
constexpr std::array<Vec2, 4> kUnitQuad{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};

// For four corners that run counter-clockwise from the bottom left.
constexpr std::array<Vec2, 4> kRingSigns{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
// Bottom left, top left, bottom right, then top left, top right, bottom right: both triangles run
// clockwise for a camera that looks along +z.
constexpr std::array kRingFront{0, 3, 1, 3, 2, 1};
// The same two triangles wound the other way, so they face +z.
constexpr std::array kRingBack{1, 3, 0, 1, 2, 3};

template <class T, size_t Count>
std::vector<T> ToList(const std::array<T, Count>& items)
{
    return {items.begin(), items.end()};
}

void WriteQuad(const std::array<Vec3, 4>& corners, const std::array<int, 6>& indices, const std::array<Vec2, 4>& uvs,
               Vec3 normal, QuadArrays& arrays, const QuadOffsets& offsets)
{
    for (size_t i = 0; i < corners.size(); ++i) {
        arrays.vertices.at(offsets.vertex + i) = corners[i];
        arrays.uvs.at(offsets.uv + i) = uvs[i];
        arrays.normals.at(offsets.normal + i) = normal;
    }
    // Triangle indices count from the start of the shared vertex array, so each is shifted: with a
    // vertex offset of 4, corner 2 becomes index 6.
    for (size_t i = 0; i < indices.size(); ++i)
        arrays.triangles.at(offsets.triangle + i) = offsets.vertex + indices[i];
}

AssetRef<Mesh> CreateFlatMesh(const std::vector<Vec2>& points, std::vector<int> triangles, std::vector<Vec2> uvs)
{
    auto mesh = MakeAsset<Mesh>();
    mesh->SetVertices(ArrayExtensions::ToVector3Array(points, 0));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetNormals(std::vector(points.size(), kBack));
    mesh->SetUvs(std::move(uvs));
    return mesh;
}

AssetRef<Mesh> Recalculated(AssetRef<Mesh> mesh)
{
    mesh->RecalculateNormals();
    return mesh;
}

// Expects four corners in the order of kRingSigns. Both sides share these vertices, and the
// positions double as UVs, so a texture keeps its scale instead of stretching with the mesh.
AssetRef<Mesh> CreateDoubleSided(const std::vector<Vec2>& ring)
{
    AssetRef<Mesh> mesh = CreateFlatMesh(ring, ToList(kRingFront), ring);
    mesh->SetTriangles(ToList(kRingBack), 1);
    return Recalculated(mesh);
}

// Centred on the origin: a = 4, b = 2 and height = 2 give (-2, -1), (2, -1), (1, 1), (-1, 1).
std::vector<Vec2> TrapezoidRing(float a, float b, float height)
{
    return {{-a / 2, -height / 2}, {a / 2, -height / 2}, {b / 2, height / 2}, {-b / 2, height / 2}};
}

} // namespace

void FillNonFlatQuad(const std::array<Vec3, 4>& corners, QuadArrays& arrays, const QuadOffsets& offsets,
                     bool uvWorldSpace)
{
    const std::array<Vec2, 4> flattened{corners[0], corners[1], corners[2], corners[3]};
    // Left edge cross bottom edge, so the length is the area they span: a flat quad 2 wide and 3
    // high gives (0, 0, -6). The fourth corner has no influence on it.
    const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    WriteQuad(corners, kQuadIndices, uvWorldSpace ? flattened : kUnitQuad, normal, arrays, offsets);
}

// The corners go in as bottom left, bottom right, top left, top right, unlike in FillNonFlatQuad,
// hence the separate index and UV lists. The origin is the centre or the bottom left corner.
void FillQuad(float width, float height, bool centerOrigin, Vec3 origin, QuadArrays& arrays, const QuadOffsets& offsets)
{
    const Vec3 across(width, 0, 0);
    const Vec3 up(0, height, 0);
    const Vec3 min = centerOrigin ? origin - (across + up) / 2.0F : origin;
    WriteQuad({min, min + across, min + up, min + across + up}, {0, 2, 1, 2, 3, 1}, {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
              kBack, arrays, offsets);
}

AssetRef<Mesh> CreateQuad(float width, float height, bool centerOrigin, std::optional<Color> color)
{
    std::vector<Vec2> corners = ToList(kUnitQuad);
    // With width 4, the corners' x runs from -2 to 2 when centred and from 0 to 4 otherwise.
    for (Vec2& corner : corners)
        corner = (corner - (centerOrigin ? 0.5F : 0)) * Vec2(width, height);
    AssetRef<Mesh> mesh = CreateFlatMesh(corners, ToList(kQuadIndices), ToList(kUnitQuad));
    if (color)
        mesh->SetColors(std::vector(corners.size(), *color));
    return Recalculated(mesh);
}

SceneObject& CreateQuadGO(float width, float height, bool centerOrigin, std::optional<Color> color,
                          AssetRef<Material> material)
{
    SceneObject& object = World::Get().CreateObject("Sol");
    object.AddComponent<MeshFilter>().SetMesh(CreateQuad(width, height, centerOrigin, color));
    object.AddComponent<MeshRenderer>().SetMaterial(std::move(material));
    return object;
}

AssetRef<Mesh> CreateTrapezoid(float a, float b, float height, Color /*color*/)
{
    return Recalculated(
        CreateFlatMesh(TrapezoidRing(a, b, height), ToList(kRingFront), {{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
}

AssetRef<Mesh> CreateDoubleSidedTrapezoid(float a, float b, float height)
{
    return CreateDoubleSided(TrapezoidRing(a, b, height));
}

// Makes a fan from the first rim point, without a vertex in the centre. Four segments of radius 1
// give (0, 1), (1, 0), (0, -1), (-1, 0) and triangles 0 1 2 and 0 2 3. Two segments or fewer give
// no triangles, and a fractional count leaves a narrower last gap.
AssetRef<Mesh> CreateCircle(float radius, float segments)
{
    std::vector<Vec2> ring;
    std::vector<int> fan;
    for (int i = 0; static_cast<float>(i) < segments; ++i) {
        const float angle = static_cast<float>(i) * 2 * kPi / segments;
        ring.emplace_back(std::sin(angle) * radius, std::cos(angle) * radius);
        if (i >= 2)
            fan.insert(fan.end(), {0, i - 1, i});
    }
    return CreateFlatMesh(ring, std::move(fan), ring);
}

AssetRef<Mesh> Create4PointPolygonWithinRect(const Rect& rect, Vec2 cornerOffsetMinMax, int nrOfPointsToOffset)
{
    std::array<bool, 4> isPulled{};
    // A count outside 0..4 is clamped, and shuffling the flags then decides which corners are
    // pulled while keeping their number.
    std::fill_n(isPulled.begin(), std::clamp(nrOfPointsToOffset, 0, 4), true);
    Extensions::Shuffle(isPulled, true);

    std::vector<Vec2> ring;
    for (size_t i = 0; i < isPulled.size(); ++i) {
        const float x = BLRandom::RangeMinMax(cornerOffsetMinMax);
        const float y = BLRandom::RangeMinMax(cornerOffsetMinMax);
        // The sign is applied after the pull, so a positive offset moves any corner inward: for a
        // 4 by 2 rect, a pull of (0.5, 0.25) turns (2, 1) into (1.5, 0.75) and (-2, -1) into
        // (-1.5, -0.75). Only the size of the rect counts, not its position.
        ring.push_back(kRingSigns[i] * (rect.Size() / 2.0F - (isPulled[i] ? Vec2(x, y) : Vec2(0))));
    }
    return CreateDoubleSided(ring);
}

AssetRef<Mesh> CreateMeshFromRects(std::span<const Rect> rects, Vec2 uvCenter)
{
    std::vector<Vec2> points;
    std::vector<int> triangles;
    std::vector<Vec2> uvs;
    for (const Rect& rect : rects) {
        // The indices must be added before this rect's points, while points.size() is still the
        // index of its first corner. The second rect gets 4 7 5 7 6 5.
        for (const int corner : kRingFront)
            triangles.push_back(static_cast<int>(points.size()) + corner);
        for (const Vec2 signs : kRingSigns) {
            points.push_back(rect.Min() + rect.Size() * glm::max(signs, 0.0F));
            uvs.push_back(points.back() - uvCenter);
        }
    }
    return Recalculated(CreateFlatMesh(points, std::move(triangles), std::move(uvs)));
}

// An existing collider is reused and its points are replaced. The vertices serve as the outline,
// so they should run round the shape, as those of the ring builders do.
PolygonCollider2D& SetupPolygon2DColliderForGO(SceneObject& object)
{
    auto& collider = Extensions::GetOrAddComponent<PolygonCollider2D>(object);
    collider.SetTrigger(false);
    collider.SetPoints(
        ArrayExtensions::ToVector2Array(object.GetComponentInChildren<MeshFilter>()->SharedMesh()->Vertices()));
    return collider;
}

Bounds CalculateBoundingBoxMesh(const SceneObject& transform, const MeshFilter& meshFilter)
{
    std::vector<Vec3> points = meshFilter.SharedMesh()->Vertices();
    if (points.empty()) {
        Log::Error(
            "CalculateBoundingBox: mesh doesn't have vertices. Might have to enable read/write on the mesh-import");
        return {transform.Position(), Vec3(0.5F)};
    }
    // Works on a copy, so the mesh is left as it is. Moving each vertex before measuring fits the
    // box to the turned mesh, not to a turned local box.
    for (Vec3& point : points)
        point = transform.TransformPoint(point);
    return BoundsOf(points);
}

Intersection FindIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4)
{
    using Vector2Extensions::Determinant;
    const Vec2 d12 = p2 - p1;
    const Vec2 d34 = p4 - p3;
    const float t1 = Determinant(p3 - p1, d34) / Determinant(d12, d34);
    const float t2 = Determinant(p3 - p1, d12) / Determinant(d12, d34);
    // Parallel lines have a zero determinant, and dividing by it gives infinity or NaN, also when
    // the lines coincide.
    if (!std::isfinite(t1))
        return {};
    return {true, t1 == Clamp01(t1) && t2 == Clamp01(t2), p1 + d12 * t1, Lerp(p1, p2, t1), Lerp(p3, p4, t2)};
}

} // namespace MeshHelpers
