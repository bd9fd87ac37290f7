/*
 * Answers nearest-point and path questions over a Detour mesh from BakeMesh. The constructor
 * labels the polygons by island, and NearestSpot scans them one by one, on a single island if
 * asked. FindPath picks its two ends that way, tries the straight line, and otherwise lets Detour
 * find a corridor of polygons and the corners through it. Without a mesh there are no labels, so
 * no spot is found and the query is never used.
 */
#include "engine/navigation/walk_mesh.h"

#include "engine/navigation/mesh_baking.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Serves both as the size of the query's node pool and as the capacity of the corridor.
constexpr int kMostPolygonsOnAPath = 512;
constexpr int kMostCorners = 128;
constexpr int kNoIsland = -1;

// The plan's y is Detour's z: (3, 4) in the plan is (3, 0, 4) in the mesh. Detour's height is
// dropped.
Vec2 FromDetour(Vec3 point)
{
    return {point.x, point.z};
}

// Labels and neighbours are bare polygon indices, which works only while the whole mesh is one
// tile.
const dtMeshTile& OnlyTile(const dtNavMesh& mesh)
{
    return *mesh.getTile(0);
}

} // namespace

struct WalkMesh::Spot {
    dtPolyRef polygon = 0;
    int island = kNoIsland;
    Vec3 point{};
};

WalkMesh::WalkMesh() = default;

WalkMesh::WalkMesh(const FloorPlan& plan) : _mesh(BakeMesh(plan)), _query(std::make_unique<dtNavMeshQuery>())
{
    if (!_mesh)
        return;
    if (dtStatusFailed(_query->init(_mesh.get(), kMostPolygonsOnAPath)))
        throw std::runtime_error("the mesh cannot be searched");
    LabelIslands();
}

WalkMesh::~WalkMesh() = default;

std::optional<Vec2> WalkMesh::NearestPoint(Vec2 point) const
{
    const std::optional<Spot> spot = NearestSpot(point, std::nullopt);
    return spot ? std::optional(FromDetour(spot->point)) : std::nullopt;
}

void WalkMesh::FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& corners) const
{
    corners.clear();
    const std::optional<Spot> start = NearestSpot(from, std::nullopt);
    // Holding the goal to the start's island gives the nearest point that can be reached, even
    // when the wanted one lies on another island.
    const std::optional<Spot> end = start ? NearestSpot(to, start->island) : std::nullopt;
    if (!end)
        return;
    // The search goes by the middles of edges, and can bend a way that could be straight.
    if (IsInSight(*start, *end)) {
        corners = {FromDetour(start->point), FromDetour(end->point)};
        return;
    }

    const dtQueryFilter anywhere;
    std::array<dtPolyRef, kMostPolygonsOnAPath> corridor{};
    std::array<Vec3, kMostCorners> points{};
    int length = 0;
    int count = 0;
    // If a search fails, the counts stay 0 and the corners stay empty.
    _query->findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &anywhere, corridor.data(), &length,
                     kMostPolygonsOnAPath);
    _query->findStraightPath(&start->point.x, &end->point.x, corridor.data(), length, &points[0].x, nullptr, nullptr,
                             &count, kMostCorners);
    std::transform(points.begin(), points.begin() + count, std::back_inserter(corners), FromDetour);
}

void WalkMesh::LabelIslands()
{
    const dtMeshTile& tile = OnlyTile(*_mesh);
    _islands.assign(tile.header->polyCount, kNoIsland);
    for (int first = 0; first < tile.header->polyCount; ++first) {
        // A flood fill with its own stack. Several neighbours may push the same polygon, so
        // labelled ones are skipped when popped. If polygons 0 and 1 touch and 2 stands alone, the
        // labels become 0, 0 and 2.
        for (std::vector<int> open{first}; !open.empty();) {
            const int index = open.back();
            open.pop_back();
            if (_islands[index] != kNoIsland)
                continue;
            _islands[index] = first;
            // Neighbours count from 1; 0 is a wall.
            const dtPoly& polygon = tile.polys[index];
            for (int edge = 0; edge < polygon.vertCount; ++edge)
                if (polygon.neis[edge] != 0)
                    open.push_back(polygon.neis[edge] - 1);
        }
    }
}

std::optional<WalkMesh::Spot> WalkMesh::NearestSpot(Vec2 point, std::optional<int> island) const
{
    const Vec3 wanted(point.x, 0, point.y);
    std::optional<Spot> nearest;
    float shortest = INFINITY;
    // Detour returns a point inside a polygon unchanged, so its distance is 0 and the scan can
    // stop there.
    for (size_t i = 0; i < _islands.size() && shortest > 0; ++i) {
        if (island && _islands[i] != island)
            continue;
        // The base is the reference of the tile's polygon 0; putting the index into its low bits
        // gives the reference of polygon i.
        Spot spot{_mesh->getPolyRefBase(&OnlyTile(*_mesh)) | static_cast<dtPolyRef>(i), _islands[i]};
        if (dtStatusFailed(_query->closestPointOnPolyBoundary(spot.polygon, &wanted.x, &spot.point.x)))
            continue;
        if (const float distance = glm::distance(FromDetour(spot.point), point); distance < shortest) {
            shortest = distance;
            nearest = spot;
        }
    }
    return nearest;
}

bool WalkMesh::IsInSight(const Spot& from, const Spot& to) const
{
    const dtQueryFilter anywhere;
    dtRaycastHit hit{};
    _query->raycast(from.polygon, &from.point.x, &to.point.x, &anywhere, 0, &hit);
    // A goal on the floor's edge is hit at the very end.
    constexpr float kAllTheWay = 0.9999F;
    // Detour sets t to its largest float when no wall is met, which passes too. A failed query
    // leaves t at 0, which counts as out of sight.
    return hit.t >= kAllTheWay;
}

} // namespace engine
