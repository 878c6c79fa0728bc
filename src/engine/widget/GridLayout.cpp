/*
 * Places children in equal cells and reports the room they take. Measure and Arrange both take
 * their column and row counts from cells, so the size asked for and the placing follow one rule.
 * In flexible mode that rule reads the node's current width, so the height asked for depends on
 * the width the node has when Measure runs.
 */
#include "engine/widget/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace hd {

void GridLayout::cells(int n, int& columns, int& rows) const {
    int count = std::max(1, ConstraintCount);
    if (ConstraintKind == Constraint::fixedColumnCount) {
        columns = count;
        // Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children
        // give 0.
        rows = (n + columns - 1) / columns;
    } else if (ConstraintKind == Constraint::fixedRowCount) {
        rows = count;
        columns = (n + rows - 1) / rows;
    } else {
        float width = GetNode().Size().x - Padding.Left - Padding.Right;
        // One spacing is added because the last column has no gap after it: width 320 with cells
        // of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps float rounding from dropping
        // a column that just fits.
        columns = std::max(1, static_cast<int>(std::floor((width + Spacing.x + 0.001f) /
                                                          (CellSize.x + Spacing.x))));
        rows = (n + columns - 1) / columns;
    }
}

bool GridLayout::Measure(LayoutSizes& sizes) {
    int n = static_cast<int>(layoutChildren().size());
    int columns = 0, rows = 0;
    cells(n, columns, rows);
    auto span = [](int k, float cell, float gap) { return k <= 0 ? 0 : k * cell + (k - 1) * gap; };
    float padX = Padding.Left + Padding.Right, padY = Padding.Top + Padding.Bottom;
    if (ConstraintKind == Constraint::flexible) {
        // Prefers a roughly square block, such as 3 columns for 7 children.
        int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        sizes.Width = {padX + CellSize.x, padX + span(side, CellSize.x, Spacing.x), 0};
    } else {
        float w = padX + span(columns, CellSize.x, Spacing.x);
        sizes.Width = {w, w, 0};
    }
    float h = padY + span(rows, CellSize.y, Spacing.y);
    sizes.Height = {h, h, 0};
    return true;
}

void GridLayout::Arrange() {
    auto kids = layoutChildren();
    int n = static_cast<int>(kids.size());
    if (n == 0)
        return;
    int columns = 0, rows = 0;
    cells(n, columns, rows);
    // Only cells in use are aligned: 2 children with 5 columns are centred as a pair.
    int usedColumns = std::clamp(columns, 1, n);
    int usedRows = std::clamp(rows, 1, n);
    Vec2 size = GetNode().Size();
    float needX = usedColumns * CellSize.x + (usedColumns - 1) * Spacing.x;
    float needY = usedRows * CellSize.y + (usedRows - 1) * Spacing.y;
    float innerX = size.x - Padding.Left - Padding.Right;
    float innerY = size.y - Padding.Top - Padding.Bottom;
    float x0 = Padding.Left + (innerX - needX) * AlignX(ChildAlignment);
    float y0 = Padding.Top + (innerY - needY) * AlignY(ChildAlignment);
    for (int i = 0; i < n; ++i) {
        // A fixed row count fills column by column, the other modes row by row.
        int cx = ConstraintKind == Constraint::fixedRowCount ? i / rows : i % columns;
        int cy = ConstraintKind == Constraint::fixedRowCount ? i % rows : i / columns;
        setChildAlongAxis(*kids[i], 0, x0 + cx * (CellSize.x + Spacing.x), CellSize.x);
        setChildAlongAxis(*kids[i], 1, y0 + cy * (CellSize.y + Spacing.y), CellSize.y);
    }
}

}  // namespace hd
