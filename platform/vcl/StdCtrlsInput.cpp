// What the standard controls do with the mouse and the keys.
#include "StdCtrls.h"

#include <algorithm>

namespace vcl {

namespace {

bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The caret one character before or after `caret` in UTF-8 text.
int PreviousCharacter(const std::string& text, int caret) {
    while (caret > 0 && Continuation(text[static_cast<size_t>(--caret)])) {
    }
    return caret;
}

int NextCharacter(const std::string& text, int caret) {
    const int size = static_cast<int>(text.size());
    if (caret < size) ++caret;
    while (caret < size && Continuation(text[static_cast<size_t>(caret)]))
        ++caret;
    return caret;
}

} // namespace

void TEdit::TextChanged() {
    FSelStart = static_cast<int>(Text().size());
    DoEvent(*this, OnChange, this);
}

void TEdit::SetSelStart(int selStart) {
    FSelStart = std::clamp(selStart, 0, static_cast<int>(Text().size()));
}

void TEdit::Edit(const std::string& text, int caret) {
    SetText(text);
    SetSelStart(caret);
}

bool TEdit::KeyDown(TKey key, TShiftState) {
    const std::string& text = Text();
    const auto at = static_cast<size_t>(FSelStart);
    switch (key) {
    case VK_LEFT:
        SetSelStart(PreviousCharacter(text, FSelStart));
        return true;
    case VK_RIGHT:
        SetSelStart(NextCharacter(text, FSelStart));
        return true;
    case VK_HOME:
        SetSelStart(0);
        return true;
    case VK_END:
        SetSelStart(static_cast<int>(text.size()));
        return true;
    case VK_BACK:
        if (!FReadOnly && FSelStart > 0) {
            const int from = PreviousCharacter(text, FSelStart);
            Edit(text.substr(0, static_cast<size_t>(from)) + text.substr(at), from);
        }
        return true;
    case VK_DELETE:
        if (!FReadOnly && at < text.size()) {
            const auto to = static_cast<size_t>(NextCharacter(text, FSelStart));
            Edit(text.substr(0, at) + text.substr(to), FSelStart);
        }
        return true;
    default:
        return false;
    }
}

void TEdit::KeyPress(const std::string& typed) {
    if (FReadOnly || typed.empty()) return;
    const std::string& text = Text();
    const auto at = static_cast<size_t>(FSelStart);
    Edit(text.substr(0, at) + typed + text.substr(at), FSelStart + static_cast<int>(typed.size()));
}

std::optional<int> TCustomListControl::NavigatedIndex(TKey key, int index, int count, int page) {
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

int TComboBox::DropRows() const {
    return std::clamp(Items()->Count(), 1, std::max(FDropDownCount, 1));
}

TRect TComboBox::PopupBounds() const {
    const TPoint below = Parent() ? Parent()->ClientToScreen({Left(), Top() + Height()})
                                  : TPoint{Left(), Top() + Height()};
    // One pixel of border above and below the items.
    return Bounds(below.X, below.Y, Width(), DropRows() * ItemHeight() + 2);
}

int TComboBox::DropItemAt(TPoint screen) const {
    const TRect bounds = PopupBounds();
    if (!bounds.Contains(screen) || ItemHeight() <= 0) return -1;
    const int item = (screen.Y - bounds.Top - 1) / ItemHeight();
    return item >= 0 && item < std::min(Items()->Count(), DropRows()) ? item : -1;
}

void TComboBox::PopupMouseMove(TPoint screen) {
    const int item = DropItemAt(screen);
    if (item >= 0) FDropIndex = item;
}

void TComboBox::PopupClick(TPoint screen) {
    const int item = DropItemAt(screen);
    if (item >= 0) UserSelect(item);
}

bool TComboBox::PopupKeyDown(TKey key) {
    if (key == VK_RETURN) {
        if (FDropIndex >= 0)
            UserSelect(FDropIndex);
        else
            CloseUp();
        return true;
    }
    if (key == VK_ESCAPE || key == VK_TAB) {
        CloseUp();
        return key == VK_ESCAPE;
    }
    if (const auto index = NavigatedIndex(key, FDropIndex, Items()->Count(), DropRows())) {
        FDropIndex = *index;
        return true;
    }
    return false;
}

void TComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomListControl::MouseDown(button, shift, x, y);
    if (button != mbLeft || !Enabled() || Destroying()) return;
    if (FDroppedDown)
        CloseUp();
    else
        DropDown();
}

bool TComboBox::KeyDown(TKey key, TShiftState shift) {
    if (key == VK_DOWN && shift.Contains(ssAlt)) {
        DropDown();
        return true;
    }
    const auto index = NavigatedIndex(key, ItemIndex(), Items()->Count(), DropRows());
    if (!index) return false;
    if (*index != ItemIndex()) UserSelect(*index);
    return true;
}

void TListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomListControl::MouseDown(button, shift, x, y);
    if (button != mbLeft || !Enabled() || Destroying() || ItemHeight() <= 0 || y < 0) return;
    const int item = y / ItemHeight();
    if (item < Items()->Count()) UserSelect(item);
}

bool TListBox::KeyDown(TKey key, TShiftState) {
    const int page = ItemHeight() > 0 ? ClientHeight() / ItemHeight() : 1;
    const auto index = NavigatedIndex(key, ItemIndex(), Items()->Count(), page);
    if (!index) return false;
    if (*index != ItemIndex()) UserSelect(*index);
    return true;
}

bool TCheckBox::KeyDown(TKey key, TShiftState) {
    if (key != VK_SPACE) return false;
    Click();
    return true;
}

} // namespace vcl
