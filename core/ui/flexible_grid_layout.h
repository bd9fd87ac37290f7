#pragma once

#include "engine/ui/layout_group.h"

namespace Brackenloft::Core::UI {

/// Arranges its children in a grid whose rows, columns and cells adapt to their number and to its rectangle.
class FlexibleGridLayout : public engine::LayoutGroup {
public:
    enum class FitTypeEnum { Uniform, Width, Height, FixedRows, FixedColumns };

    static void Describe(engine::Type<FlexibleGridLayout>& type);

    int Rows() const { return rows; }
    void SetRows(int count) { Change(rows, count); }
    int Columns() const { return columns; }
    void SetColumns(int count) { Change(columns, count); }
    FitTypeEnum FitType() const { return _fitType; }
    void SetFitType(FitTypeEnum fitType) { Change(_fitType, fitType); }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override {}

private:
    template <class Value>
    void Change(Value& field, Value value)
    {
        if (std::exchange(field, value) != value)
            SetLayoutDirty();
    }

    void CountRowsAndColumns(int childCount);
    void FitCells();
    /// Answers how far the grid must move to stay in the middle of the room that its cells had.
    engine::Vec2 SquareCells();
    void PlaceChildren(engine::Vec2 start);

    int rows = 0;
    int columns = 0;
    engine::Vec2 cellSize{0};
    engine::Vec2 spacing{0};
    FitTypeEnum _fitType = FitTypeEnum::Uniform;
    bool fitX = false;
    bool fitY = false;
    bool squareTiles = false;
    bool centerOutlineLastRow = false;
};

} // namespace Brackenloft::Core::UI
