#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace paint {

/// A rectangle of pixels, y down. `corner` counts from the sheet's point (0, 0).
struct Region {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};

    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
};

/// A value for every pixel of a rectangle, in rows from the top.
template <typename T>
class Grid {
public:
    explicit Grid(glm::ivec2 size, T fill = T{0}) : _size(size), _cells(std::size_t(size.x) * size.y, fill) {}

    glm::ivec2 Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    std::span<T> Cells() { return _cells; }
    std::span<const T> Cells() const { return _cells; }

    T& At(int x, int y) { return _cells[std::size_t(y) * _size.x + x]; }
    const T& At(int x, int y) const { return _cells[std::size_t(y) * _size.x + x]; }

    /// The border repeats outwards for ever.
    const T& Clamped(int x, int y) const { return At(glm::clamp(x, 0, _size.x - 1), glm::clamp(y, 0, _size.y - 1)); }
    const T& Nearest(glm::vec2 point) const { return Clamped(int(point.x), int(point.y)); }

    /// Interpolates between cells, whose centres lie at halves.
    T Smooth(glm::vec2 point) const
    {
        const float x = std::clamp(point.x - 0.5f, 0.0f, float(_size.x - 1));
        const float y = std::clamp(point.y - 0.5f, 0.0f, float(_size.y - 1));
        const int left = int(x);
        const int top = int(y);
        const int right = std::min(left + 1, _size.x - 1);
        const auto row = [&](int at) { return glm::mix(At(left, at), At(right, at), x - float(left)); };
        return glm::mix(row(top), row(std::min(top + 1, _size.y - 1)), y - float(top));
    }

    template <typename Visit>
    void ForEach(Visit visit) const
    {
        for (int y = 0; y < _size.y; ++y)
            for (int x = 0; x < _size.x; ++x)
                visit(x, y);
    }

private:
    glm::ivec2 _size;
    std::vector<T> _cells;
};

inline glm::vec2 PixelCentre(int x, int y)
{
    return glm::vec2(x, y) + 0.5f;
}

/// Where a pixel of the sheet lies within its cell, when cells are counted from the sheet's point (0, 0).
inline glm::ivec2 PhaseInCell(glm::ivec2 place, int cellSize)
{
    return (place % cellSize + cellSize) % cellSize;
}

} // namespace paint
