/*
 * Lays a cell size over an `AiGridData`, which does the storing and the bounds checks, and works
 * out positions and extents from the two. A grid is filled either by `Initialize` or by the
 * copying constructor. Cells can then be walked with the range iterators, which come straight from
 * the stored container, or with an enumerator that counts flat indices.
 */
#pragma once

#include "core/structures/ai_grid_data.h"

/// A grid whose cells have a size. Its places are measured from its own bottom left corner.
template <class T>
class SimpleGrid {
public:
    /// Steps through the cells by flat index. It starts before the first.
    class MyEnumerator {
    public:
        // Only a pointer to the data is kept, so the grid must stay alive and in place while the
        // enumerator is used.
        explicit MyEnumerator(const AiGridData<T>& gridData) : _gridData(&gridData) {}

        // Must be called before the first `Current`. With 6 cells the position runs from -1
        // through 0 to 5, and the seventh call reaches 6 and answers false.
        bool MoveNext() { return ++_position < _gridData->m_NrOfCells; }
        void Reset() { _position = -1; }

        decltype(auto) Current() const
        {
            if (!_gridData->InsideGrid(_position))
                throw std::logic_error("invalid operation: the enumerator is not at a cell");
            return (*_gridData)[_position];
        }

    private:
        const AiGridData<T>* _gridData;
        int _position = -1;
    };

    SimpleGrid() = default;
    // Cells go through `elementCopier`, so the caller decides whether the elements are shared or
    // duplicated; the cell sizes are copied as they are.
    SimpleGrid(const SimpleGrid& original, const std::function<T(const T&)>& elementCopier)
        : GridData(original.GridData, elementCopier), CellWidth(original.CellWidth), CellHeight(original.CellHeight)
    {
    }
    virtual ~SimpleGrid() = default;

    // Replaces the whole grid, so calling it again drops the earlier cells.
    void Initialize(int width, int height, engine::Vec3 /*center*/, float cellWidth, float cellHeight,
                    const std::function<T(int)>& gridElementCreator)
    {
        GridData = AiGridData<T>(width, height, gridElementCreator);
        CellWidth = cellWidth;
        CellHeight = cellHeight;
    }

    virtual MyEnumerator GetEnumerator() const { return MyEnumerator(GridData); }
    auto begin() const { return GridData.m_Grid.begin(); }
    auto end() const { return GridData.m_Grid.end(); }

    int Width() const { return GridData.m_Width; }
    int Height() const { return GridData.m_Height; }
    virtual float WorldWidth() const { return CellWidth * static_cast<float>(Width()); }
    virtual float WorldHeight() const { return CellHeight * static_cast<float>(Height()); }
    virtual bool InsideGrid(int x, int y) const { return GridData.InsideGrid(x, y); }
    virtual bool InsideGrid(int gridIndex) const { return GridData.InsideGrid(gridIndex); }
    virtual int GetNrOfCells() const { return GridData.m_NrOfCells; }

    /// The cell's centre.
    engine::Vec2 GetLocalPos(int x, int y) const { return (engine::Vec2(x, y) + 0.5F) * CellSize(); }
    /// The cell's bottom left corner.
    engine::Vec2 GetLocalPosPoint(engine::Vec2Int pos) const { return engine::Vec2(pos) * CellSize(); }
    // With cells of 2 by 3, cell (1, 2) has its corner at (2, 6), while `GetLocalPos` gives its
    // centre, (3, 7.5).
    engine::Vec2 GetLocalPosPoint(int x, int y) const { return GetLocalPosPoint({x, y}); }
    engine::Vec2Int GetCellCoord(int index) const
    {
        return {GridData.GetColumnIndex(index), GridData.GetRowIndex(index)};
    }

    T Get(int x, int y) const { return GridData.Get(x, y); }
    void Set(int x, int y, T value) { GridData.Set(x, y, std::move(value)); }
    // `decltype(auto)` passes on exactly what the grid data returns, so a reference stays a
    // reference. `Get` returns a `T` by value instead.
    decltype(auto) operator[](int index) { return GridData[index]; }
    decltype(auto) operator[](int index) const { return GridData[index]; }
    void Clear() { GridData.Clear(); }

    AiGridData<T> GridData;
    // Until `Initialize` sets the sizes, a default-made grid gives zero for its extents and local
    // positions.
    float CellWidth = 0;
    float CellHeight = 0;

private:
    engine::Vec2 CellSize() const { return {CellWidth, CellHeight}; }
};
