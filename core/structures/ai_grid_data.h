#pragma once

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

#include <functional>
#include <vector>

class IClearable {
public:
    virtual void Clear() = 0;

protected:
    ~IClearable() = default;
};

/// A rectangle of cells, stored row by row. Only the flat index is ever checked, so an x past the end of one row
/// reaches into the next.
template <class T>
class AiGridData {
public:
    AiGridData() = default;

    /// `creator` gets each flat index in turn.
    AiGridData(int width, int height, const std::function<T(int)>& creator) : m_Width(width), m_Height(height)
    {
        const int64_t count = int64_t{width} * height;
        if (width < 0 || height < 0 || count > std::numeric_limits<int>::max())
            throw engine::ArgumentOutOfRange("width * height", count);
        m_NrOfCells = static_cast<int>(count);
        m_Grid.reserve(m_NrOfCells);
        for (int index = 0; index < m_NrOfCells; ++index)
            m_Grid.push_back(creator(index));
    }

    AiGridData(const AiGridData& original, const std::function<T(const T&)>& copier)
        : AiGridData(original.m_Width, original.m_Height, [&](int index) { return copier(original[index]); })
    {
    }

    /// Outside the grid: an error in the log, and the default value.
    T Get(int x, int y) const
    {
        const int index = GetIndex(x, y);
        if (index >= 0 && index < std::ssize(m_Grid))
            return m_Grid[index];
        engine::Log::Error(
            "IndexOutOfRange while getting index {0} ({1},{2}) in grid with size ({3},{4}). Investigate!", index, x, y,
            m_Width, m_Height);
        return T{};
    }

    /// These throw outside the grid.
    void Set(int x, int y, T value) { m_Grid.at(GetIndex(x, y)) = std::move(value); }
    decltype(auto) operator[](int index) { return m_Grid.at(index); }
    decltype(auto) operator[](int index) const { return m_Grid.at(index); }

    int GetIndex(int x, int y) const { return static_cast<int>(x + int64_t{y} * m_Width); }
    int GetIndexNoAssert(int x, int y) const { return GetIndex(x, y); }
    int GetColumnIndex(int index) const { return index % RowLength(); }
    int GetRowIndex(int index) const { return index / RowLength(); }

    /// Column and row. The indices just below 0 lie in row -1.
    engine::Vec2Int GetCell(int index) const
    {
        const int column = GetColumnIndex(index < 0 ? index + m_Width : index);
        return {column, GetRowIndex(index - column)};
    }

    bool InsideGrid(int x, int y) const { return x >= 0 && x < m_Width && y >= 0 && y < m_Height; }
    bool InsideGrid(int gridIndex) const { return gridIndex >= 0 && gridIndex < m_NrOfCells; }

    /// For cells that are `IClearable`.
    void Clear()
    {
        for (IClearable& cell : m_Grid)
            cell.Clear();
    }

    int m_Width = 0;
    int m_Height = 0;
    int m_NrOfCells = 0;
    std::vector<T> m_Grid;

private:
    int RowLength() const
    {
        if (m_Width <= 0)
            throw engine::ArgumentOutOfRange("m_Width", m_Width);
        return m_Width;
    }
};
