/*
 * Turns mouse, wheel and key input on an open list into a new highlight, a new top row or a call
 * to DropChosen. Between calls it keeps just FDropIndex and FDropTop; the rows, bounds and scroll
 * bar are worked out afresh from what the subclass returns, so hit tests and painting agree. Input
 * points are screen coordinates, while PaintPopup draws from the popup's own top-left corner.
 * FDropTop changes through ScrollTo, which keeps it in range.
 */
#include "DropDownList.h"

#include "Edges.h"

#include <algorithm>
#include <cctype>

namespace vcl {

// Moves stop at the ends. An index of -1 (no highlight) works too: Down gives 0, and Page Down
// with 20 items and a page of 8 gives 8.
std::optional<int> NavigatedIndex(TKey key, int index, int count, int page) {
    if (count == 0) return std::nullopt;
    page = std::max(page, 1);
    switch (key) {
    case VK_UP:
        return std::max(index - 1, 0);
    case VK_DOWN:
        return std::min(index + 1, count - 1);
    case VK_PRIOR:
        return std::max(index - page, 0);
    case VK_NEXT:
        return std::min(std::max(index, 0) + page, count - 1);
    case VK_HOME:
        return 0;
    case VK_END:
        return count - 1;
    default:
        return std::nullopt;
    }
}

std::optional<int> ListNavigatedIndex(TKey key, TShiftState shift, int index, const TStrings& items,
                                      int page) {
    if (const auto moved = NavigatedIndex(key, index, items.Count(), page)) return moved;
    const bool typed = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    if (!typed || shift.Contains(ssAlt) || shift.Contains(ssCtrl)) return std::nullopt;
    const int count = items.Count();
    // The search reaches the current item last, so a sole match keeps its place: with 5 items and
    // index 3 it tries 4, 0, 1, 2, 3.
    for (int step = 1; step <= count; ++step) {
        const int i = ((std::max(index, -1) + step) % count + count) % count;
        const std::string& text = items.Strings(i);
        // Without the cast, a byte above 127 could reach toupper as a negative value, which is
        // undefined.
        if (!text.empty() && std::toupper(static_cast<unsigned char>(text[0])) == key) return i;
    }
    return std::nullopt;
}

int TDropDownList::DropRows() const {
    // An empty list still gets one row. The inner max keeps clamp's upper limit from falling below
    // its lower one.
    return std::clamp(DropItems().Count(), 1, std::max(DropMaxRows(), 1));
}

bool TDropDownList::HasScrollBar() const { return DropItems().Count() > DropRows(); }

TRect TDropDownList::PopupBounds() const {
    const TRect field = DropField();
    // One pixel of frame above and below the items.
    return Bounds(field.Left, field.Bottom, field.Width(), DropRows() * DropItemHeight() + 2);
}

TRect TDropDownList::ScrollBarBounds() const {
    const TRect bounds = PopupBounds();
    return Rect(bounds.Right - 1 - ScrollBarWidth, bounds.Top + 1, bounds.Right - 1,
                bounds.Bottom - 1);
}

void TDropDownList::SetDropIndex(int index) {
    FDropIndex = index;
    if (index < 0) return;
    // With 8 rows and the top at 0, item 10 moves the top to 3 and so becomes the last row shown.
    const int rows = DropRows();
    if (index < FDropTop)
        ScrollTo(index);
    else if (index >= FDropTop + rows)
        ScrollTo(index - rows + 1);
}

void TDropDownList::ScrollTo(int top) {
    // The last page stays full: 20 items in 8 rows stop at a top of 12.
    FDropTop = std::clamp(top, 0, std::max(DropItems().Count() - DropRows(), 0));
}

int TDropDownList::DropItemAt(TPoint screen) const {
    const TRect bounds = PopupBounds();
    const int height = DropItemHeight();
    if (!bounds.Contains(screen) || height <= 0) return -1;
    if (HasScrollBar() && ScrollBarBounds().Contains(screen)) return -1;
    const int row = (screen.Y - bounds.Top - 1) / height;
    if (row < 0 || row >= DropRows()) return -1;
    return FDropTop + row < DropItems().Count() ? FDropTop + row : -1;
}

void TDropDownList::PopupMouseMove(TPoint screen) {
    const int item = DropItemAt(screen);
    // The item is already in view, so nothing scrolls; off the items the old highlight stays.
    if (item >= 0) FDropIndex = item;
}

void TDropDownList::PopupClick(TPoint screen) {
    if (HasScrollBar() && ScrollBarBounds().Contains(screen)) return ScrollBarClick(screen);
    const int item = DropItemAt(screen);
    if (item >= 0) DropChosen(item);
}

void TDropDownList::ScrollBarClick(TPoint screen) {
    // VerticalScrollPress may return a position past either end; ScrollTo clamps it.
    ScrollTo(VerticalScrollPress(ScrollBarBounds(), screen.Y, FDropTop, DropItems().Count(),
                                 DropRows(), 1));
}

void TDropDownList::PopupMouseWheel(int notches) { ScrollTo(FDropTop - notches * WheelScrollRows); }

bool TDropDownList::PopupKeyDown(TKey key) {
    if (key == VK_RETURN) {
        if (FDropIndex >= 0)
            DropChosen(FDropIndex);
        else
            ClosePopup();
        return true;
    }
    if (key == VK_ESCAPE || key == VK_TAB) {
        ClosePopup();
        // Both keys close the list, but Tab is reported as not used.
        return key == VK_ESCAPE;
    }
    if (const auto index = ListNavigatedIndex(key, {}, FDropIndex, DropItems(), DropRows())) {
        SetDropIndex(*index);
        return true;
    }
    return false;
}

void TDropDownList::PaintPopup(TCanvas& canvas) const {
    const TRect bounds = PopupBounds();
    // Frame3D shrinks this to the area inside the frame, where the rows go.
    TRect r = Rect(0, 0, bounds.Width(), bounds.Height());
    Frame3D(canvas, r, clWindowFrame, clWindowFrame, 1);
    canvas.Brush()->SetColor(clWindow);
    canvas.FillRect(r);
    canvas.Font()->Assign(&DropFont());
    const TStrings& items = DropItems();
    const int rows = DropRows(), height = DropItemHeight();
    if (HasScrollBar()) {
        DrawVerticalScrollBar(canvas, Rect(r.Right - ScrollBarWidth, r.Top, r.Right, r.Bottom),
                              FDropTop, items.Count(), rows);
        r.Right -= ScrollBarWidth;
    }
    // The second test stops the one row of an empty list from reading an item.
    for (int row = 0; row < rows && FDropTop + row < items.Count(); ++row) {
        const int i = FDropTop + row;
        DrawListRow(canvas, Rect(r.Left, r.Top + row * height, r.Right, r.Top + (row + 1) * height),
                    items.Strings(i), i == FDropIndex);
    }
}

} // namespace vcl
