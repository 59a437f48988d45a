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
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return *FProps[static_cast<size_t>(index)];
}

void TValueListStrings::InsertItem(int index, const std::string& s) {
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

TValueListEditor::TValueListEditor(TComponent* AOwner)
    : TCustomControl(AOwner), FStrings(std::make_unique<TValueListStrings>()),
      FTitleCaptions(std::make_unique<TStringList>()), FColWidths(std::make_unique<TStringList>()) {
    FTitleCaptions->SetCommaText("Key,Value");
    SetParentColor(false);
    SetColor(clWindow);
    SetTabStop(true);
}

TValueListEditor::~TValueListEditor() = default;

TItemProp* TValueListEditor::ItemProps(int index) const { return &FStrings->ItemProp(index); }

TItemProp* TValueListEditor::ItemProps(const std::string& key) const {
    const int index = FStrings->IndexOfName(key);
    if (index < 0) throw EListError("Key not found: " + key);
    return ItemProps(index);
}

int TValueListEditor::InsertRow(const std::string& key, const std::string& value) {
    return FStrings->Add(key + "=" + value);
}

int TValueListEditor::ColWidth(int col) const {
    if (col < 0 || col >= FColWidths->Count()) return 64;
    try {
        return std::stoi(FColWidths->Strings(col));
    } catch (const std::exception&) {
        return 64;
    }
}

TStrings* TValueListEditor::PickList(int index) {
    TItemProp* prop = ItemProps(index);
    DoEvent(*this, OnGetPickList, this, Keys(index), prop->PickList());
    return prop->PickList();
}

void TValueListEditor::UserSetValue(int index, const std::string& value) {
    const TItemProp* prop = ItemProps(index);
    const std::string key = Keys(index);
    if (prop->EditStyle() == esPickList) {
        if (PickList(index)->IndexOf(value) < 0)
            throw EInvalidOperation("'" + value + "' is not a choice for " + key);
    } else if (prop->ReadOnly()) {
        throw EInvalidOperation("The value of " + key + " is read-only");
    }
    FStrings->SetStrings(index, key + "=" + value);
    SetLooks(FRow, index);
}

void TValueListEditor::Paint(TCanvas& canvas) const {
    TWinControl::Paint(canvas);
    const TRect f = Frame();
    const TRect area = Rect(f.Left, f.Top, Width() - f.Right, Height() - f.Bottom);
    // The rows that fit whole below the title row.
    const int page = std::max(area.Height() / (RowHeight + 1) - 1, 0);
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
        canvas.Brush()->SetStyle(bsClear);
        canvas.TextRect(textArea, text, {tfSingleLine, tfVerticalCenter, tfNoPrefix});
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Font()->SetColor(textColor);
    };
    // The value column takes the width the key column and the scroll bar leave.
    const int bar = RowCount() > page ? ScrollBarWidth : 0;
    const int keyWidth = ColWidth(0);
    const int valueWidth = std::max(area.Width() - bar - keyWidth - 2, 0);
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
    for (int i = 0; i < RowCount() && i < page; ++i) {
        const bool current = i == FRow && Focused();
        const TRect value =
            row(area.Top + (i + 1) * (RowHeight + 1), Keys(i), Values(i), false, current);
        if (i == FRow && ItemProps(i)->EditStyle() == esPickList) {
            const TRect button =
                Rect(value.Right - ScrollBarWidth, value.Top, value.Right, value.Bottom);
            DrawButtonFace(canvas, button, false);
            DrawArrow(canvas, button, TArrowDirection::Down, clBtnText);
        }
    }
    if (RowCount() > page)
        DrawVerticalScrollBar(canvas,
                              Rect(area.Right - ScrollBarWidth, area.Top, area.Right, area.Bottom),
                              0, RowCount(), page);
}

namespace {
[[maybe_unused]] const bool Registered = (RegisterClass(&TValueListEditor::StaticClass()), true);
} // namespace

} // namespace vcl
