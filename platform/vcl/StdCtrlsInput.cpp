// What the standard controls do with the mouse and the keys.
#include "StdCtrls.h"

#include "Edges.h"

#include <algorithm>

namespace vcl {

namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character begun earlier: in the two bytes C3 A9, A9
// answers true and C3 false.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The caret one character before or after `caret` in UTF-8 text.
int PreviousCharacter(const std::string& text, int caret) {
    // The caret steps down before its byte is tested, so it moves at least one byte and stops on
    // the first byte of a character. With "a" followed by C3 A9 and the caret at 3, bytes 2 and 1
    // are tested and the result is 1. A caret at 0 stays there.
    while (caret > 0 && Continuation(text[static_cast<size_t>(--caret)])) {
    }
    return caret;
}

int NextCharacter(const std::string& text, int caret) {
    const int size = static_cast<int>(text.size());
    // Steps off the first byte of the character before skipping its continuation bytes; at the end
    // of the text the caret stays.
    if (caret < size) ++caret;
    while (caret < size && Continuation(text[static_cast<size_t>(caret)]))
        ++caret;
    return caret;
}

} // namespace

void TEdit::TextChanged() {
    // The caret goes to the end before OnChange runs, so a handler finds it inside the new text,
    // even when that is shorter than the old.
    FSelStart = static_cast<int>(Text().size());
    DoEvent(*this, OnChange, this);
}

void TEdit::SetSelStart(int selStart) {
    // The caret is a byte offset, and the end of the text is a valid place for it.
    SetLooks(FSelStart, std::clamp(selStart, 0, static_cast<int>(Text().size())));
}

void TEdit::Edit(const std::string& text, int caret) {
    const TFreeWatch watch(this); // OnChange may free it
    SetText(text);
    // The caret is set after the text because TextChanged moves it to the end and SetSelStart
    // clamps to the text then in place.
    if (!watch.Freed()) SetSelStart(caret);
}

// A key that belongs to the edit answers true even when it changes nothing, such as Delete at the
// end or in a read-only edit.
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
            // Cuts whole characters: with bytes 61 C3 A9 62 and the caret at 3, from is 1, which
            // leaves 61 62 and the caret at 1.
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
    // The caret moves by the bytes typed, not by characters, to stand right after them.
    Edit(text.substr(0, at) + typed + text.substr(at), FSelStart + static_cast<int>(typed.size()));
}

TRect TComboBox::DropField() const {
    // Left and Top count from the parent's client area, so the parent converts them; without a
    // parent they are used as screen coordinates.
    const TPoint origin =
        Parent() ? Parent()->ClientToScreen({Left(), Top()}) : TPoint{Left(), Top()};
    return Bounds(origin.X, origin.Y, Width(), Height());
}

void TComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TFreeWatch watch(this);
    TCustomListControl::MouseDown(button, shift, x, y);
    // Freed is asked first: the inherited call can run a handler that frees the combo box, and the
    // other tests read the object.
    if (watch.Freed() || button != mbLeft || !Enabled()) return;
    DropDown();
}

bool TComboBox::KeyDown(TKey key, TShiftState shift) {
    // Alt+Down is taken before the navigation, so it opens the list and leaves the selection
    // alone.
    if (key == VK_DOWN && shift.Contains(ssAlt)) {
        DropDown();
        return true;
    }
    const auto index = ListNavigatedIndex(key, shift, ItemIndex(), *Items(), DropRows());
    if (!index) return false;
    // A key that leads to the item already selected is used up without a second UserSelect.
    if (*index != ItemIndex()) UserSelect(*index);
    return true;
}

// FBack counts lines back from the last possible top line, so a memo with FBack at 0 keeps to the
// end as lines are added. With LastTopLine at 20 and FBack at 5 the top line is 15.
int TMemo::TopLine() const { return std::max(LastTopLine() - FBack, 0); }

void TMemo::ScrollTo(int top) {
    const int last = LastTopLine();
    // Stores the distance from the end that TopLine takes off again: with last at 20, scrolling to
    // 12 stores 8.
    SetLooks(FBack, last - std::clamp(top, 0, last));
}

bool TMemo::MouseWheel(int notches) {
    // When all lines fit, the wheel is left unused and the caller is told so.
    if (LastTopLine() == 0) return false;
    ScrollTo(TopLine() - notches * WheelScrollRows);
    return true;
}

void TMemo::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TFreeWatch watch(this);
    TWinControl::MouseDown(button, shift, x, y);
    if (watch.Freed() || button != mbLeft || !Enabled()) return;
    const TRect f = Frame();
    const TRect bar = ScrollBarRect();
    // The mouse comes in client coordinates and the bar in the control's own, so the frame's left
    // and top are added before they are compared.
    if (!bar.Contains({x + f.Left, y + f.Top})) return;
    // A press that Grab takes starts a drag, which MouseMove carries on; any other press on the
    // bar scrolls at once.
    if (FThumb.Grab(bar, y + f.Top, TopLine(), FLines->Count(), PageLines())) return;
    ScrollTo(VerticalScrollPress(bar, y + f.Top, TopLine(), FLines->Count(), PageLines(), 1));
}

void TMemo::MouseMove(TShiftState shift, int x, int y) {
    const TFreeWatch watch(this);
    TWinControl::MouseMove(shift, x, y);
    if (watch.Freed() || !FThumb.Dragging()) return;
    // A move without the left button means the drag is over, even if its release was not seen
    // here.
    if (!shift.Contains(ssLeft)) return FThumb.Release();
    ScrollTo(FThumb.PositionAt(ScrollBarRect(), y + Frame().Top, FLines->Count(), PageLines()));
}

bool TMemo::KeyDown(TKey key, TShiftState) {
    // The keys move among the possible top lines, 0 to LastTopLine, hence a count one higher than
    // the last.
    const auto top = NavigatedIndex(key, TopLine(), LastTopLine() + 1, PageLines());
    if (!top) return false;
    ScrollTo(*top);
    return true;
}

void TListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const TFreeWatch watch(this);
    TCustomListControl::MouseDown(button, shift, x, y);
    // The height is checked because it divides below. A negative y is turned away because division
    // rounds toward zero: y = -3 would pick the top row.
    if (watch.Freed() || button != mbLeft || !Enabled() || ItemHeight() <= 0 || y < 0) return;
    const TRect f = Frame();
    // The bar is tested before the rows, so a press on it does not select the item at the same
    // height.
    if (const TRect bar = ScrollBarRect(); bar.Contains({x + f.Left, y + f.Top})) {
        const int count = Items()->Count();
        if (FThumb.Grab(bar, y + f.Top, TopIndex(), count, PageRows())) return;
        return ScrollTo(VerticalScrollPress(bar, y + f.Top, TopIndex(), count, PageRows(), 1));
    }
    // With TopIndex at 10 and rows 16 high, y = 40 gives 10 + 2 = item 12. A press below the last
    // item selects nothing.
    const int item = TopIndex() + y / ItemHeight();
    if (item < Items()->Count()) UserSelect(item);
}

void TListBox::MouseMove(TShiftState shift, int x, int y) {
    const TFreeWatch watch(this);
    TCustomListControl::MouseMove(shift, x, y);
    if (watch.Freed() || !FThumb.Dragging()) return;
    if (!shift.Contains(ssLeft)) return FThumb.Release();
    ScrollTo(FThumb.PositionAt(ScrollBarRect(), y + Frame().Top, Items()->Count(), PageRows()));
}

bool TListBox::MouseWheel(int notches) {
    if (ScrollBarRect().IsEmpty()) return false;
    ScrollTo(TopIndex() - notches * WheelScrollRows);
    return true;
}

int TListBox::TopIndex() const {
    // Clamped again on reading, since items may have gone or the box grown after FTopIndex was
    // stored. 50 items in 10 rows allow a top of at most 40.
    return std::clamp(FTopIndex, 0, std::max(Items()->Count() - PageRows(), 0));
}

void TListBox::ScrollTo(int top) {
    SetLooks(FTopIndex, std::clamp(top, 0, std::max(Items()->Count() - PageRows(), 0)));
}

void TListBox::UserSelected() {
    const int index = ItemIndex();
    if (index >= 0 && index < TopIndex()) ScrollTo(index);
    // Scrolls just far enough to make the item the last whole row: with 10 rows from 0, item 12
    // makes 3 the top. An index of -1 passes both tests without scrolling.
    if (index >= TopIndex() + PageRows()) ScrollTo(index - PageRows() + 1);
    DoEvent(*this, OnClick, this);
}

bool TListBox::KeyDown(TKey key, TShiftState shift) {
    const auto index = ListNavigatedIndex(key, shift, ItemIndex(), *Items(), PageRows());
    if (!index) return false;
    if (*index != ItemIndex()) UserSelect(*index);
    return true;
}

bool TButtonControl::KeyDown(TKey key, TShiftState) {
    if (key != VK_SPACE) return false;
    Click();
    return true;
}

bool TButtonControl::DialogChar(TKey key) {
    // HotkeyOf is compared with the key as given; a control that cannot take the focus leaves the
    // character to others.
    if (!CanFocus() || HotkeyOf(Caption()) != key) return false;
    const TFreeWatch watch(this);
    SetFocus();
    // Moving the focus can run handlers that free the control, so it is clicked only if it is
    // still there; the key counts as used either way.
    if (!watch.Freed()) Click();
    return true;
}

} // namespace vcl
