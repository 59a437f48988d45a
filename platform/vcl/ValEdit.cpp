/*
 * Draws and edits a grid of key=value rows in which each row carries its own edit settings and
 * pick list. The row strings and the settings lie in two parallel lists, changed together through
 * the insert, delete and clear hooks. Mouse, keys and wheel lead to a new current row, a new top
 * row or an open pick list; a value chosen there goes through UserSetValue, which checks it and
 * writes the row, and that change closes the list. After a step that can run a user's handler, the
 * code checks that the editor still exists before it touches a member.
 */
#include "ValEdit.h"

#include "Edges.h"
#include "Published.h"

#include <algorithm>

namespace vcl {

const TClassInfo& TItemProp::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TItemProp>("TItemProp")
            .Prop("EditStyle", &TItemProp::EditStyle, &TItemProp::SetEditStyle)
            .Prop("ReadOnly", &TItemProp::ReadOnly, &TItemProp::SetReadOnly)
            .Build();
    return info;
}

TItemProp::TItemProp() : FPickList(std::make_unique<TStringList>()) {}

TItemProp::~TItemProp() = default;

const TClassInfo& TValueListStrings::StaticClass() {
    static const TClassInfo info = TClassBuilder<TValueListStrings>("TValueListStrings").Build();
    return info;
}

TItemProp& TValueListStrings::ItemProp(int index) const {
    // FProps has one entry per row, so the row count bounds both lists: with 3 rows, -1 and 3
    // raise and 0 to 2 are answered.
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return *FProps[static_cast<size_t>(index)];
}

void TValueListStrings::InsertItem(int index, const std::string& s) {
    // The string goes in first: if that raises, FProps is untouched and the two lists still match.
    // The new row starts with default settings and an empty pick list.
    TStringList::InsertItem(index, s);
    FProps.insert(FProps.begin() + index, std::make_unique<TItemProp>());
}

void TValueListStrings::DeleteItem(int index) {
    TStringList::DeleteItem(index);
    FProps.erase(FProps.begin() + index);
}

void TValueListStrings::ClearItems() {
    TStringList::ClearItems();
    FProps.clear();
}

// Built on the first call, so the registration at the end, which runs while the program loads,
// already finds it complete.
const TClassInfo& TValueListEditor::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TValueListEditor>("TValueListEditor")
            .Prop("ColWidths", &TValueListEditor::ColWidths, &TValueListEditor::SetColWidths)
            .Prop("KeyOptions", &TValueListEditor::KeyOptions, &TValueListEditor::SetKeyOptions)
            .Prop("Strings", &TValueListEditor::Strings, &TValueListEditor::SetStrings)
            .Prop("TitleCaptions", &TValueListEditor::TitleCaptions,
                  &TValueListEditor::SetTitleCaptions)
            .Event("OnGetPickList", &TValueListEditor::OnGetPickList)
            .Build();
    return info;
}

// The open pick list of one row, below its value cell.
class TValueListEditor::TPickList final : public TDropDownList {
public:
    TPickList(TValueListEditor& editor, int row) : FEditor(editor), FRow(row) {
        // A value that is not among the choices gives a negative index here. The row's pick list
        // must already be filled, which DropDownPickList sees to.
        SetDropIndex(DropItems().IndexOf(editor.Values(row)));
        Input().PopupOpened(this);
    }
    int Row() const { return FRow; }

    // Destroys this object, since the editor owns it; nothing may use the list after this call.
    void ClosePopup() override { FEditor.ClosePickList(); }
    bool OpensFrom(TPoint screen) const override {
        return DropButtonRect(DropField()).Contains(screen);
    }
    const TCustomForm* PopupForm() const override { return GetParentForm(&FEditor); }

protected:
    const TStrings& DropItems() const override { return *FEditor.ItemProps(FRow)->PickList(); }
    // Rows of the font's height, as a list box's.
    int DropItemHeight() const override { return 13; }
    const TFont& DropFont() const override { return *FEditor.Font(); }
    TRect DropField() const override {
        const TRect cell = FEditor.ValueCellRect(FRow);
        const TRect f = FEditor.Frame();
        // The cell is in control coordinates, which include the frame, while ClientToScreen counts
        // from inside it, so the frame's left and top come off first.
        const TPoint at = FEditor.ClientToScreen({cell.Left - f.Left, cell.Top - f.Top});
        return Bounds(at.X, at.Y, cell.Width(), cell.Height());
    }
    int DropMaxRows() const override { return 8; }
    // The change to the row closes the pick list and so destroys this object; no member may be
    // used after the call.
    void DropChosen(int index) override { FEditor.UserSetValue(FRow, DropItems().Strings(index)); }

private:
    TValueListEditor& FEditor;
    int FRow;
};

TValueListEditor::TValueListEditor(TComponent* AOwner)
    : TCustomControl(AOwner), FStrings(std::make_unique<TValueListStrings>()),
      FTitleCaptions(std::make_unique<TStringList>()), FColWidths(std::make_unique<TStringList>()) {
    FTitleCaptions->SetCommaText("Key,Value");
    SetParentColor(false);
    SetColor(clWindow);
    SetTabStop(true);
    // The open pick list shows the rows as they were: a change closes it.
    FStrings->OnChange = [this](TObject*) {
        ClosePickList();
        Invalidate();
    };
}

TValueListEditor::~TValueListEditor() {
    // From here on a change to the strings must not call back into an editor that is being
    // destroyed. The pick list goes next, while the editor it refers to is still whole.
    FStrings->OnChange = nullptr;
    FPickList.reset();
}

TItemProp* TValueListEditor::ItemProps(int index) const { return &FStrings->ItemProp(index); }

TItemProp* TValueListEditor::ItemProps(const std::string& key) const {
    const int index = FStrings->IndexOfName(key);
    if (index < 0) throw EListError("Key not found: " + key);
    return ItemProps(index);
}

int TValueListEditor::InsertRow(const std::string& key, const std::string& value) {
    // The key must hold no equals sign: "a=b" with the value "c" would read back as key "a" and
    // value "b=c".
    return FStrings->Add(key + "=" + value);
}

int TValueListEditor::ColWidth(int col) const {
    if (col < 0 || col >= FColWidths->Count()) return 64;
    try {
        // Text that does not start with a number, or one too large for an int, raises here and
        // falls back to 64; "80" gives 80.
        return std::stoi(FColWidths->Strings(col));
    } catch (const std::exception&) {
        return 64;
    }
}

TStrings* TValueListEditor::PickList(int index) {
    TItemProp* prop = ItemProps(index);
    // The handler gets the list as the last call left it, so one that only adds items would pile
    // them up. A false result means that the editor is gone, and prop with it.
    if (!DoEvent(*this, OnGetPickList, this, Keys(index), prop->PickList())) return nullptr;
    return prop->PickList();
}

void TValueListEditor::UserSetValue(int index, std::string value) {
    const TItemProp* prop = ItemProps(index);
    // Taken before the handler can run, for both the error text and the rewritten row.
    const std::string key = Keys(index);
    // For a pick-list row the choices alone decide and ReadOnly is not looked at. Either refusal
    // raises before the row is written, so the old value stays.
    if (prop->EditStyle() == esPickList) {
        const TStrings* choices = PickList(index);
        if (!choices) return; // its handler freed the editor
        if (choices->IndexOf(value) < 0)
            throw EInvalidOperation("'" + value + "' is not a choice for " + key);
    } else if (prop->ReadOnly()) {
        throw EInvalidOperation("The value of " + key + " is read-only");
    }
    FStrings->SetStrings(index, key + "=" + value);
    SetLooks(FRow, index);
}

// One row of the height is the title's, and each row takes 19 pixels with its line: a client
// height of 200 gives 200 / 19 - 1 = 9 rows. A control too low for the title gives 0, not -1.
int TValueListEditor::PageRows() const { return std::max(ClientHeight() / (RowHeight + 1) - 1, 0); }

int TValueListEditor::VisibleTop() const {
    // FTopRow can be out of date after rows are deleted or the control grows, so it is limited on
    // each reading: with 20 rows and 9 in view the top is at most 11.
    return std::clamp(FTopRow, 0, std::max(RowCount() - PageRows(), 0));
}

TRect TValueListEditor::ValueCellRect(int index) const {
    const int top = VisibleTop();
    if (index < top || index >= std::min(RowCount(), top + PageRows())) return {};
    const TRect f = Frame();
    // The added 1 leaves room for the title row: the top row starts 19 pixels below the frame, the
    // next one 38.
    return Bounds(f.Left + ColWidth(0) + 1, f.Top + (index - top + 1) * (RowHeight + 1),
                  ValueColumnWidth(), RowHeight);
}

int TValueListEditor::ValueColumnWidth() const {
    // The width the key column, the two lines and the scroll bar leave.
    const int bar = RowCount() > PageRows() ? ScrollBarWidth : 0;
    return std::max(ClientWidth() - bar - ColWidth(0) - 2, 0);
}

TRect TValueListEditor::DropButtonRect(const TRect& valueCell) {
    return Rect(valueCell.Right - ScrollBarWidth, valueCell.Top, valueCell.Right, valueCell.Bottom);
}

TRect TValueListEditor::ScrollBarRect() const {
    if (RowCount() <= PageRows()) return {};
    const TRect f = Frame();
    return Rect(Width() - f.Right - ScrollBarWidth, f.Top, Width() - f.Right, Height() - f.Bottom);
}

void TValueListEditor::ScrollTo(int top) {
    SetLooks(FTopRow, std::clamp(top, 0, std::max(RowCount() - PageRows(), 0)));
}

void TValueListEditor::SetRow(int index) {
    SetLooks(FRow, index);
    // At least 1, so that a control too low for a whole row scrolls to the row itself and not to
    // the one after it.
    const int page = std::max(PageRows(), 1);
    if (index < VisibleTop()) ScrollTo(index);
    // Puts the row last in view: with 9 rows in view from row 0, row 12 scrolls the top to 4,
    // which shows rows 4 to 12.
    if (index >= VisibleTop() + page) ScrollTo(index - page + 1);
}

void TValueListEditor::DropDownPickList(int index) {
    if (ItemProps(index)->EditStyle() != esPickList) return;
    // The old list closes before the current row moves, and the row is scrolled into view before
    // the new list is made, because the list takes its place from the row's value cell.
    ClosePickList();
    SetRow(index);
    // Without a list the editor no longer exists, so not even FPickList may be touched.
    if (!PickList(index)) return;
    FPickList = std::make_unique<TPickList>(*this, index);
    Invalidate();
}

void TValueListEditor::ClosePickList() {
    if (!FPickList) return;
    FPickList.reset();
    Invalidate();
}

const TDropDownList* TValueListEditor::OpenPickList() const { return FPickList.get(); }

int TValueListEditor::PickListRow() const { return FPickList ? FPickList->Row() : -1; }

void TValueListEditor::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // The inherited call can run a handler that frees the editor; the watch has to be set before
    // it.
    const TFreeWatch watch(this);
    TCustomControl::MouseDown(button, shift, x, y);
    if (watch.Freed() || button != mbLeft || !Enabled()) return;
    const TRect f = Frame();
    // The mouse position counts from inside the frame, the rectangles below from the control's
    // corner.
    const TPoint at{x + f.Left, y + f.Top};
    if (const TRect bar = ScrollBarRect(); bar.Contains(at)) {
        // A press on the thumb starts a drag and leaves the rows where they are; elsewhere on the
        // bar the press gives a new top row, which ScrollTo limits.
        if (FThumb.Grab(bar, at.Y, VisibleTop(), RowCount(), PageRows())) return;
        return ScrollTo(VerticalScrollPress(bar, at.Y, VisibleTop(), RowCount(), PageRows(), 1));
    }
    for (int i = VisibleTop(); i < RowCount(); ++i) {
        const TRect cell = ValueCellRect(i);
        if (cell.IsEmpty()) break;
        // Only the height is compared, so a press on the key selects the row too. The title row,
        // the lines between rows and the row cut off at the bottom match no cell.
        if (at.Y < cell.Top || at.Y >= cell.Bottom) continue;
        // The button shows on the current row alone, so the first press on another row only
        // selects it.
        if (i == FRow && DropButtonRect(cell).Contains(at)) return DropDownPickList(i);
        return SetLooks(FRow, i);
    }
}

void TValueListEditor::MouseMove(TShiftState shift, int x, int y) {
    const TFreeWatch watch(this);
    TCustomControl::MouseMove(shift, x, y);
    if (watch.Freed() || !FThumb.Dragging()) return;
    // The button may have been let go where this control did not hear of it; the drag then ends at
    // the next move.
    if (!shift.Contains(ssLeft)) return FThumb.Release();
    ScrollTo(FThumb.PositionAt(ScrollBarRect(), y + Frame().Top, RowCount(), PageRows()));
}

bool TValueListEditor::KeyDown(TKey key, TShiftState shift) {
    if (key == VK_DOWN && shift.Contains(ssAlt)) {
        // FRow can lie past the end once rows are deleted, and ItemProps would raise for it. The
        // key counts as handled even so.
        if (FRow < RowCount()) DropDownPickList(FRow);
        return true;
    }
    const auto index = NavigatedIndex(key, FRow, RowCount(), PageRows());
    if (!index) return false;
    SetRow(*index);
    return true;
}

bool TValueListEditor::MouseWheel(int notches) {
    if (RowCount() <= PageRows()) return false;
    // Positive notches move towards the first row.
    ScrollTo(VisibleTop() - notches * WheelScrollRows);
    return true;
}

void TValueListEditor::Paint(TCanvas& canvas) const {
    TWinControl::Paint(canvas);
    const TRect f = Frame();
    const TRect area = Rect(f.Left, f.Top, Width() - f.Right, Height() - f.Bottom);
    const int page = PageRows();
    const int topRow = VisibleTop();
    const TColor textColor = canvas.Font()->Color();
    auto cell = [&](TRect r, const std::string& text, bool fixed, bool selected) {
        canvas.Brush()->SetColor(fixed ? clBtnFace : clWindow);
        canvas.FillRect(r);
        if (fixed) {
            TRect edge = r;
            Frame3D(canvas, edge, clBtnHighlight, clBtnShadow, 1);
        }
        if (selected) DrawSelection(canvas, r);
        TRect textArea = Rect(r.Left + 2, r.Top, r.Right - 2, r.Bottom);
        // The text is drawn without a background, so the fill or selection beneath it stays. The
        // solid brush must be back before the next cell is filled, and the font colour is reset so
        // that one cell's does not carry over.
        canvas.Brush()->SetStyle(bsClear);
        canvas.TextRect(textArea, text, {tfSingleLine, tfVerticalCenter, tfNoPrefix});
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Font()->SetColor(textColor);
    };
    const int keyWidth = ColWidth(0);
    const int valueWidth = ValueColumnWidth();
    const int left = area.Left;
    // Each cell is its column's width and RowHeight high, with a line right of it and below.
    auto row = [&](int top, const std::string& key, const std::string& value, bool fixedValue,
                   bool current) {
        canvas.Brush()->SetColor(clBtnFace);
        canvas.FillRect(Bounds(left, top + RowHeight, keyWidth + valueWidth + 2, 1));
        canvas.FillRect(Bounds(left + keyWidth, top, 1, RowHeight));
        canvas.FillRect(Bounds(left + keyWidth + valueWidth + 1, top, 1, RowHeight));
        cell(Bounds(left, top, keyWidth, RowHeight), key, true, false);
        const TRect valueCell = Bounds(left + keyWidth + 1, top, valueWidth, RowHeight);
        cell(valueCell, value, fixedValue, current);
        return valueCell;
    };
    const std::string keyTitle = FTitleCaptions->Count() > 0 ? FTitleCaptions->Strings(0) : "";
    const std::string valueTitle = FTitleCaptions->Count() > 1 ? FTitleCaptions->Strings(1) : "";
    row(area.Top, keyTitle, valueTitle, true, false);
    // The rows in view, the one past them cut off by the bottom edge as far as it shows.
    for (int i = topRow; i < RowCount() && i <= topRow + page; ++i) {
        // The selection shows only with the focus, while the drop button below shows without it.
        const bool current = i == FRow && Focused();
        const TRect value =
            row(area.Top + (i - topRow + 1) * (RowHeight + 1), Keys(i), Values(i), false, current);
        if (i == FRow && ItemProps(i)->EditStyle() == esPickList) {
            // The drop button, pushed in while the row's list is open, as a combo box's.
            const bool open = PickListRow() == i;
            const TRect button = DropButtonRect(value);
            DrawButtonFace(canvas, button, open);
            TRect arrow = button;
            if (open) OffsetRect(arrow, 1, 1);
            DrawArrow(canvas, arrow, TArrowDirection::Down, clBtnText);
        }
    }
    PaintFrame(canvas); // over the part of the last row cut off
    if (const TRect bar = ScrollBarRect(); !bar.IsEmpty())
        DrawVerticalScrollBar(canvas, bar, topRow, RowCount(), page);
}

namespace {
// The comma expression makes the registration the initializer of a constant, so it runs at load
// time; nothing reads the constant itself.
[[maybe_unused]] const bool Registered = (RegisterClass(&TValueListEditor::StaticClass()), true);
} // namespace

} // namespace vcl
