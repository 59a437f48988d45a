#include "DropDownList.h"

#include "Edges.h"

#include <algorithm>

namespace vcl {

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

int TDropDownList::DropRows() const {
    return std::clamp(DropItems().Count(), 1, std::max(DropMaxRows(), 1));
}

TRect TDropDownList::PopupBounds() const {
    const TRect field = DropField();
    // One pixel of frame above and below the items.
    return Bounds(field.Left, field.Bottom, field.Width(), DropRows() * DropItemHeight() + 2);
}

int TDropDownList::DropItemAt(TPoint screen) const {
    const TRect bounds = PopupBounds();
    const int height = DropItemHeight();
    if (!bounds.Contains(screen) || height <= 0) return -1;
    const int item = (screen.Y - bounds.Top - 1) / height;
    return item >= 0 && item < std::min(DropItems().Count(), DropRows()) ? item : -1;
}

void TDropDownList::PopupMouseMove(TPoint screen) {
    const int item = DropItemAt(screen);
    if (item >= 0) FDropIndex = item;
}

void TDropDownList::PopupClick(TPoint screen) {
    const int item = DropItemAt(screen);
    if (item >= 0) DropChosen(item);
}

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
        return key == VK_ESCAPE;
    }
    if (const auto index = NavigatedIndex(key, FDropIndex, DropItems().Count(), DropRows())) {
        FDropIndex = *index;
        return true;
    }
    return false;
}

void TDropDownList::PaintPopup(TCanvas& canvas) const {
    const TRect bounds = PopupBounds();
    TRect r = Rect(0, 0, bounds.Width(), bounds.Height());
    Frame3D(canvas, r, clWindowFrame, clWindowFrame, 1);
    canvas.Brush()->SetColor(clWindow);
    canvas.FillRect(r);
    canvas.Font()->Assign(&DropFont());
    const TStrings& items = DropItems();
    const int rows = DropRows(), height = DropItemHeight();
    if (items.Count() > rows) {
        DrawVerticalScrollBar(canvas, Rect(r.Right - ScrollBarWidth, r.Top, r.Right, r.Bottom), 0,
                              items.Count(), rows);
        r.Right -= ScrollBarWidth;
    }
    for (int i = 0; i < std::min(rows, items.Count()); ++i)
        DrawListRow(canvas, Rect(r.Left, r.Top + i * height, r.Right, r.Top + (i + 1) * height),
                    items.Strings(i), i == FDropIndex);
}

} // namespace vcl
