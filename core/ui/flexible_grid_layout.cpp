/*
 * Lays children out in a grid in one pass. SetLayoutHorizontal does the work for both axes: it
 * settles the row and column counts, sizes the cells to the room, makes them square if asked, and
 * places the children. The order matters, since each step reads the counts or the cell size left
 * by the one before.
 */
#include "core/ui/flexible_grid_layout.h"

#include "engine/scene/type.h"

using namespace engine;

namespace Brackenloft::Core::UI {
namespace {

int LinesNeeded(int count, int perLine)
{
    // Rounds up, so a part-filled line counts: 7 children at 3 per line give (7 + 2) / 3 = 3. With
    // nothing per line the answer is 0, which avoids a division by zero.
    return perLine > 0 ? (count + perLine - 1) / perLine : 0;
}

} // namespace

void FlexibleGridLayout::Describe(Type<FlexibleGridLayout>& type)
{
    type.Base<LayoutGroup>()
        .Field("rows", &FlexibleGridLayout::rows)
        .Field("columns", &FlexibleGridLayout::columns)
        .Field("cellSize", &FlexibleGridLayout::cellSize)
        .Field("spacing", &FlexibleGridLayout::spacing)
        .Field("_fitType", &FlexibleGridLayout::_fitType)
        .Field("fitX", &FlexibleGridLayout::fitX)
        .Field("fitY", &FlexibleGridLayout::fitY)
        .Field("squareTiles", &FlexibleGridLayout::squareTiles)
        .Field("centerOutlineLastRow", &FlexibleGridLayout::centerOutlineLastRow);
}

void FlexibleGridLayout::SetLayoutHorizontal()
{
    if (Owner().Children().empty())
        return;
    CountRowsAndColumns(static_cast<int>(Owner().Children().size()));
    // Happens, for example, with FixedRows while rows is still 0. Going on would divide by zero.
    if (rows <= 0 || columns <= 0)
        return;
    FitCells();
    const Vec2 centring = squareTiles ? SquareCells() : Vec2(0);
    PlaceChildren(Vec2(Padding().left, Padding().top) + centring);
}

void FlexibleGridLayout::CountRowsAndColumns(int childCount)
{
    using enum FitTypeEnum;
    // The root gives a near-square grid, which Width and Height then trim. For 5 children it is 3
    // by 3; Width keeps 3 columns and needs 2 rows, Height keeps 3 rows and needs 2 columns.
    if (_fitType == Uniform || _fitType == Width || _fitType == Height)
        rows = columns = static_cast<int>(std::ceil(std::sqrt(childCount)));
    if (_fitType == Width || _fitType == FixedColumns)
        rows = LinesNeeded(childCount, columns);
    if (_fitType == Height || _fitType == FixedRows)
        columns = LinesNeeded(childCount, rows);
}

void FlexibleGridLayout::FitCells()
{
    Vec2 room = GetRectTransform().Size();
    // A rectangle with no extent along an axis falls back on its preferred size there.
    for (const LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical})
        if (Along(room, axis) == 0)
            Along(room, axis) = Layout::SizesOf(GetRectTransform(), axis).preferred;

    const Vec2 counts(columns, rows);
    // Gaps lie only between cells, hence one fewer than the count. A width of 340 with 3 columns,
    // spacing 10 and padding 20 in total gives (340 - 20 - 20) / 3 = 100.
    const Vec2 fitted = (room - spacing * (counts - 1.0F) - Padding().Total()) / counts;
    cellSize = {fitX ? fitted.x : cellSize.x, fitY ? fitted.y : cellSize.y};
}

Vec2 FlexibleGridLayout::SquareCells()
{
    const Vec2 square(std::min(cellSize.x, cellSize.y));
    // The exchange hands back the old size while storing the square one. Cells of 100 by 60 in 3
    // columns become 60 by 60, leaving 40 spare each, so the grid moves right by 40 * 3 / 2 = 60.
    const Vec2 slack = std::exchange(cellSize, square) - square;
    return slack * Vec2(columns, rows) / 2.0F;
}

void FlexibleGridLayout::PlaceChildren(Vec2 start)
{
    const Vec2 pitch = cellSize + spacing;
    const int count = static_cast<int>(LayoutChildren().size());
    // The outer remainder turns a full last row into 0 instead of a whole row. With 7 children in
    // 3 columns, 2 cells are empty, and half of that moves the last child one pitch to the middle.
    const int emptyCells = (columns - count % columns) % columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        Vec2 position = start + pitch * Vec2(i % columns, row);
        if (centerOutlineLastRow && row == rows - 1)
            position.x += pitch.x * static_cast<float>(emptyCells) / 2;
        RectTransform& child = *LayoutChildren()[static_cast<size_t>(i)];
        SetChildAlongAxis(child, LayoutAxis::Horizontal, position.x, cellSize.x);
        SetChildAlongAxis(child, LayoutAxis::Vertical, position.y, cellSize.y);
    }
}

} // namespace Brackenloft::Core::UI
