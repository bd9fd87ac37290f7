#include "core/structures/infinite_grids.h"

#include "core/foundation/debug_extensions.h"

using namespace engine;
using namespace Brackenloft::Core;

InfiniteCubeGrid3D::InfiniteCubeGrid3D(Vec3 cellSize, Vec3 origin, bool cellCenterOnGrid)
    : CellSize(cellSize), Origin(origin), _cellCenterOnGrid(cellCenterOnGrid)
{
}

InfiniteCubeGrid3D::InfiniteCubeGrid3D(float cellSizeX, float cellSizeY, float cellSizeZ, Vec3 origin)
    : InfiniteCubeGrid3D({cellSizeX, cellSizeY, cellSizeZ}, origin, false)
{
}

void InfiniteCubeGrid3D::DrawDebug(int x, int y, int z) const
{
    BLDebugExtensions::DebugCube(GetCellWorldPosFromIndex(x, y, z), CellSize / 2.0F, kBlue, 0, false);
}

void InfiniteCubeGrid3D::DrawDebug() const
{
    for (int x = 0; x < _debugNrOfSegments; ++x)
        for (int y = 0; y < _debugNrOfSegments; ++y)
            for (int z = 0; z < _debugNrOfSegments; ++z)
                DrawDebug(x, y, z);
}

Vec3 InfiniteCubeGrid3D::CellOf(Vec3 pos) const
{
    const Vec3 cells = (pos - Origin) / CellSize;
    // A cell around a grid point reaches half a cell to either side of it.
    return glm::floor(_cellCenterOnGrid ? cells + 0.5F : cells);
}

Vec3 InfiniteCubeGrid3D::CenterOf(Vec3 cell) const
{
    return CellSize * (_cellCenterOnGrid ? cell : cell + 0.5F) + Origin;
}

namespace BLCore {

Vec2 InfiniteGrid::GetCellWorldPosFromIndex(int x, int y, bool cellCenterOnGrid) const
{
    return InSpace(cellCenterOnGrid).GetCellWorldPosFromIndex(x, y, 0);
}

Vec2 InfiniteGrid::GetCellCenterWorldSpace(float x, float y, bool cellCenterOnGrid) const
{
    return InSpace(cellCenterOnGrid).GetCellCenterWorldSpace(x, y, 0);
}

} // namespace BLCore
