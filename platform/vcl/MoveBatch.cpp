/*
 * Places the shown children of one parent in a grid and has the parent repainted once afterwards.
 * MoveInRows checks the range of the whole grid up front, then either writes the positions
 * directly or passes each control to Move. Direct writes set FMoved, on which the destructor calls
 * ChildrenMoved.
 */
#include "MoveBatch.h"

#include <algorithm>
#include <cstdlib>

namespace vcl {

namespace {
// The farthest a row of `count` cells `size` apart reaches from the first, either way.
int64_t Reach(size_t count, int size) {
    // Widened first, as abs of the lowest int would overflow. Ten cells 75 wide reach 675.
    return count == 0 ? 0 : static_cast<int64_t>(count - 1) * std::abs(int64_t{size});
}
} // namespace

void TMoveBatch::MoveInRows(const TShownChildren& children, int columns, int cellWidth,
                            int cellHeight) {
    const std::vector<TControl*>& shown = children.FShown;
    const auto perRow = static_cast<size_t>(std::max(columns, 1));
    // Rounded up: 7 controls at 3 per row take 3 rows.
    const size_t rows = (shown.size() + perRow - 1) / perRow;
    const bool inRange = Reach(std::min(perRow, shown.size()), cellWidth) <= MaxCoordinate &&
                         Reach(rows, cellHeight) <= MaxCoordinate;
    const bool plain = FParent && children.FKeptFor == FParent && inRange;
    size_t column = 0;
    int left = 0;
    int top = 0;
    for (TControl* control : shown) {
        if (plain) {
            control->FLeft = left;
            control->FTop = top;
        } else {
            Move(*control, left, top);
        }
        if (++column == perRow) {
            column = 0;
            left = 0;
            top += cellHeight;
        } else {
            left += cellWidth;
        }
    }
    FMoved = FMoved || (plain && !shown.empty());
}

void TMoveBatch::MoveAlone(TControl& control, int left, int top) {
    control.SetBounds(left, top, control.Width(), control.Height());
}

void TMoveBatch::ChildrenMoved(TWinControl& parent) {
    const TRect frame = parent.Frame();
    parent.InvalidatePart(
        Bounds(frame.Left, frame.Top, parent.ClientWidth(), parent.ClientHeight()));
}

} // namespace vcl
