#pragma once

#include "engine/base/math.h"

/// Cells without end, in space, counted from `Origin`.
class InfiniteCubeGrid3D {
public:
    /// With `cellCenterOnGrid` the grid's points are the cells' centres; without it, their corners.
    InfiniteCubeGrid3D(engine::Vec3 cellSize, engine::Vec3 origin, bool cellCenterOnGrid);
    InfiniteCubeGrid3D(float cellSizeX, float cellSizeY, float cellSizeZ, engine::Vec3 origin);

    /// Each gives the centre of a cell.
    engine::Vec3 GetCellWorldPosFromIndex(int x, int y, int z) const { return CenterOf(engine::Vec3(x, y, z)); }
    /// Of the cell that holds `pos`.
    engine::Vec3 GetCellCenterWorldSpace(engine::Vec3 pos) const { return CenterOf(CellOf(pos)); }
    engine::Vec3 GetCellCenterWorldSpace(float x, float y, float z) const { return GetCellCenterWorldSpace({x, y, z}); }

    void DrawDebug(int x, int y, int z) const;
    /// Draws a block of cells from the origin on.
    void DrawDebug() const;

    engine::Vec3 CellSize;
    engine::Vec3 Origin;

private:
    engine::Vec3 CellOf(engine::Vec3 pos) const;
    engine::Vec3 CenterOf(engine::Vec3 cell) const;

    int _debugNrOfSegments = 10;
    bool _cellCenterOnGrid;
};

namespace BLCore {

struct Cell {
    engine::Vec2 center{0};
    int gridIndex = 0;
};

/// The same in the plane.
class InfiniteGrid {
public:
    InfiniteGrid(engine::Vec2 cellSize, engine::Vec3 origin) : CellSize(cellSize), Origin(origin) {}
    InfiniteGrid(float cellSizeX, float cellSizeY, engine::Vec3 origin) : InfiniteGrid({cellSizeX, cellSizeY}, origin)
    {
    }

    engine::Vec2 GetCellWorldPosFromIndex(int x, int y, bool cellCenterOnGrid) const;
    engine::Vec2 GetCellCenterWorldSpace(float x, float y, bool cellCenterOnGrid) const;

    engine::Vec2 CellSize;
    engine::Vec2 Origin;

private:
    InfiniteCubeGrid3D InSpace(bool cellCenterOnGrid) const { return {{CellSize, 1}, {Origin, 0}, cellCenterOnGrid}; }
};

} // namespace BLCore
