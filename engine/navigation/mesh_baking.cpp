/*
 * Bakes a floor plan into a Detour mesh by way of a grid. FloorGrid marks the cells that are floor
 * and copies them into a flat Recast heightfield, TracePolygons turns that into regions, contours
 * and convex polygons, and ToDetour packs these into a mesh. The working data belongs to the one
 * call of BakeMesh, and nothing is kept between calls.
 */
#include "engine/navigation/mesh_baking.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <stdexcept>

namespace engine {
namespace {

// In the plan's units, both along the floor and in height.
constexpr float kCell = 0.05F;
// At most about 4000 cells a side, which bounds the grid to some 16 million bytes.
constexpr float kLongestSide = 200;

// In cells.
constexpr int kHeadroom = 3;
// An area of 8 cells is 0.02 square units; separate patches below that are dropped.
constexpr int kSmallestIsland = 8;
// Regions under 400 cells, or 1 square unit, are merged into neighbours where possible.
constexpr int kSmallestRegion = 400;
// 3 units; longer edges along the border are split.
constexpr int kLongestEdge = 60;
// 0.045 units, which keeps a simplified edge within one cell of the traced one.
constexpr float kLargestEdgeError = 0.9F;

/// Which cells have their middle on the floor.
class FloorGrid {
public:
    explicit FloorGrid(const FloorPlan& plan)
    {
        const Rect extent = Extent(plan.outlines);
        // Written as a negation so that a size that is not a number is refused as well.
        if (!(std::max(extent.width, extent.height) <= kLongestSide))
            throw std::runtime_error("the outlines are too large to bake");
        // The origin lies on a multiple of the cell size, with one empty cell before the outlines.
        // An extent from 0 to 1 starts at -0.05 and takes about 22 cells, 20 of them floor.
        _origin = (glm::floor(extent.Min() / kCell) - 1.0F) * kCell;
        _size = Vec2Int(glm::ceil((extent.Max() - _origin) / kCell)) + 1;
        _isFloor.resize(static_cast<size_t>(_size.x) * _size.y);
        // Holes come after all the outlines, so a hole stays open even where several outlines
        // overlap.
        for (const Outline& outline : plan.outlines)
            Fill(outline.points, true);
        for (const Outline& hole : plan.holes)
            Fill(hole.points, false);
    }

    bool CopyTo(rcHeightfield& field, rcContext& context) const
    {
        // One cell down, so that the floor's top is at height 0.
        const Vec3 min(_origin.x, -kCell, _origin.y);
        const Vec3 max = min + Vec3(_size.x, kHeadroom, _size.y) * kCell;
        // The first failure makes the loop skip the remaining spans and is what the method
        // returns. Each span is one cell high, from -0.05 to 0.
        bool isGood = rcCreateHeightfield(&context, field, _size.x, _size.y, &min.x, &max.x, kCell, kCell);
        for (int y = 0; y < _size.y; ++y)
            for (int x = 0; x < _size.x; ++x)
                if (isGood && _isFloor[y * _size.x + x] != 0)
                    isGood = rcAddSpan(&context, field, x, y, 0, 1, RC_WALKABLE_AREA, 1);
        return isGood;
    }

private:
    // Works row by row with the even-odd rule: cells between the first and second crossing are
    // inside, those between the second and third are not. This makes the winding irrelevant.
    void Fill(const std::vector<Vec2>& points, bool isFloor)
    {
        std::vector<int> crossings;
        for (int row = 0; row < _size.y; ++row) {
            const float y = _origin.y + (static_cast<float>(row) + 0.5F) * kCell;
            crossings.clear();
            for (size_t i = 0; i < points.size(); ++i) {
                const Vec2 from = points[i];
                // The last point is joined to the first, which closes the outline.
                const Vec2 to = points[(i + 1) % points.size()];
                // A point exactly on the line counts as below it. Level edges therefore never
                // cross, the number of crossings is even, and the interpolation never divides by
                // zero.
                if ((from.y > y) != (to.y > y))
                    crossings.push_back(Column(Lerp(from.x, to.x, InverseLerp(from.y, to.y, y))));
            }
            std::sort(crossings.begin(), crossings.end());
            const auto cells = _isFloor.begin() + static_cast<ptrdiff_t>(row) * _size.x;
            // The second column is not filled: crossings 3 and 7 fill cells 3 to 6.
            for (size_t i = 0; i + 1 < crossings.size(); i += 2)
                std::fill(cells + crossings[i], cells + crossings[i + 1], isFloor);
        }
    }

    int Column(float x) const
    {
        // Rounding picks the first cell whose middle is past x: 3.4 cells gives 3, 3.6 gives 4.
        // The clamp keeps the fill within its row, with the row's size allowed as an end.
        return static_cast<int>(std::lround(Clamp((x - _origin.x) / kCell, 0.0F, static_cast<float>(_size.x))));
    }

    Vec2 _origin{};
    Vec2Int _size{};
    std::vector<uint8_t> _isFloor;
};

/// Nothing is worn off the edges: an outline says where feet may go, and ladders are narrow.
bool TracePolygons(const FloorGrid& grid, rcPolyMesh& polygons)
{
    // False turns off Recast's logging and timing.
    rcContext context(false);
    rcHeightfield field;
    rcCompactHeightfield floor;
    rcContourSet contours;
    // Each step uses the result of the one before, so the chain stops at the first failure.
    return grid.CopyTo(field, context) && rcBuildCompactHeightfield(&context, kHeadroom, 1, field, floor) &&
           rcBuildDistanceField(&context, floor) &&
           rcBuildRegions(&context, floor, 0, kSmallestIsland, kSmallestRegion) &&
           rcBuildContours(&context, floor, kLargestEdgeError, kLongestEdge, contours) &&
           rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons);
}

std::unique_ptr<dtNavMesh> ToDetour(const rcPolyMesh& polygons)
{
    // Detour's default filter passes over polygons without any flag, so all of them get one.
    const std::vector<unsigned short> walkable(polygons.npolys, 1);
    dtNavMeshCreateParams parameters{.verts = polygons.verts,
                                     .vertCount = polygons.nverts,
                                     .polys = polygons.polys,
                                     .polyFlags = walkable.data(),
                                     .polyAreas = polygons.areas,
                                     .polyCount = polygons.npolys,
                                     .nvp = polygons.nvp,
                                     .cs = kCell,
                                     .ch = kCell};
    rcVcopy(parameters.bmin, polygons.bmin);
    rcVcopy(parameters.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    auto mesh = std::make_unique<dtNavMesh>();
    // With this flag the mesh owns the data once init succeeds, and frees it when it is destroyed.
    if (dtCreateNavMeshData(&parameters, &data, &size) && dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)))
        return mesh;
    // Reached only if the mesh did not take the data; dtFree accepts null.
    dtFree(data);
    throw std::runtime_error("the polygons make no mesh");
}

} // namespace

std::unique_ptr<dtNavMesh> BakeMesh(const FloorPlan& plan)
{
    rcPolyMesh polygons;
    if (!TracePolygons(FloorGrid(plan), polygons))
        throw std::runtime_error("the outlines make no polygons");
    // No polygons is a valid outcome, not an error.
    return polygons.npolys > 0 ? ToDetour(polygons) : nullptr;
}

} // namespace engine
