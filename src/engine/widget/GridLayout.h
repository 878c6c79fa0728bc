#pragma once
// Lays the children out in cells of one size, row by row from the top-left. The column
// count follows from the width, or is fixed (a fixed column count or a fixed row count).
#include "engine/widget/LayoutGroup.h"

namespace hd {

class GridLayout : public LayoutGroup {
public:
    enum class Constraint { flexible, fixedColumnCount, fixedRowCount };

    Vec2 CellSize{100, 100};
    Vec2 Spacing{};
    Constraint ConstraintKind = Constraint::flexible;
    int ConstraintCount = 2;

    bool Measure(LayoutSizes& sizes) override;
    void Arrange() override;

private:
    // Columns and rows for n children at the current width.
    void cells(int n, int& columns, int& rows) const;
};

}  // namespace hd
