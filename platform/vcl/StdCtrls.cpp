/*
 * Publishes the standard controls' properties and carries their state changes through to events
 * and repaints. Item lists sit in TControlStrings, whose callbacks run after each change, so a
 * memo returns to its end and a list control keeps its selection on the right item. While a form
 * loads, list indexes are stored unchecked and labels are not resized; Loaded then settles both.
 * Program changes and user choices take separate paths where their events differ, as with
 * SetItemIndex and UserSelect.
 */
#include "StdCtrls.h"

#include "Forms.h"

#include "Published.h"

#include <utility>

namespace vcl {

const TClassInfo& TControlStrings::StaticClass() {
    static const TClassInfo info = TClassBuilder<TControlStrings>("TControlStrings").Build();
    return info;
}

void TControlStrings::InsertItem(int index, const std::string& s) {
    // The base call comes first, so the callback finds the item already in the list.
    TStringList::InsertItem(index, s);
    Moved(index, 1);
}

void TControlStrings::DeleteItem(int index) {
    TStringList::DeleteItem(index);
    Moved(index, -1);
}

void TControlStrings::ClearItems() {
    // Taken before the list is emptied; clearing five items is reported as Moved(0, -5).
    const int count = Count();
    TStringList::ClearItems();
    Moved(0, -count);
}

const TClassInfo& TLabel::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TLabel>("TLabel")
            .Prop("Caption", &TLabel::Caption, &TLabel::SetCaption)
            .Prop("Alignment", &TLabel::Alignment, &TLabel::SetAlignment)
            .Prop("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize)
            .Prop("Layout", &TLabel::Layout, &TLabel::SetLayout)
            .Prop("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap)
            .Prop("Transparent", &TLabel::Transparent, &TLabel::SetTransparent)
            .Build();
    return info;
}

void TLabel::SetAutoSize(bool autoSize) {
    if (autoSize == FAutoSize) return;
    FAutoSize = autoSize;
    AdjustBounds();
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    // Wrapped text needs the width it was given, and an aligned label does not choose its own
    // bounds. While loading, caption and font may still change, so Loaded calls this again.
    if (!FAutoSize || FWordWrap || Loading() || Align() != alNone) return;
    TBitmap measure;
    measure.Canvas()->Font()->Assign(Font());
    TRect text = Rect(0, 0, 0, 0);
    // An empty caption is measured as a space, so the height still comes from the font.
    measure.Canvas()->TextRect(text, Caption().empty() ? " " : Caption(), {tfCalcRect});
    // Keeps the right edge: Left 100 and Width 50 with a text 30 wide give 100 + 50 - 30 = 120,
    // still ending at 150.
    const int left = FAlignment == taRightJustify ? Left() + Width() - text.Width() : Left();
    SetBounds(left, Top(), text.Width(), text.Height());
}

const TClassInfo& TEdit::StaticClass() {
    static const TClassInfo info = TClassBuilder<TEdit>("TEdit")
                                       .Prop("Text", &TEdit::Text, &TEdit::SetText)
                                       .Prop("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly)
                                       .Event("OnChange", &TEdit::OnChange)
                                       .Build();
    return info;
}

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
    SetParentColor(false);
    SetColor(clWindow);
    SetTabStop(true);
}

const TClassInfo& TMemo::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TMemo>("TMemo")
            .Prop("BorderStyle", &TMemo::BorderStyle, &TMemo::SetBorderStyle)
            .Prop("Lines", &TMemo::Lines, &TMemo::SetLines)
            .Prop("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly)
            .Prop("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars)
            .Prop("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap)
            .Event("OnChange", &TMemo::OnChange)
            .Build();
    return info;
}

TMemo::TMemo(TComponent* AOwner)
    : TWinControl(AOwner), FLines(std::make_unique<TControlStrings>([this] {
          // Back to the end of the lines before OnChange runs, so a handler that reads TopLine
          // sees the new position.
          FBack = 0;
          Invalidate();
          DoEvent(*this, OnChange, this);
      })) {
    SetParentColor(false);
    SetColor(clWindow);
    SetTabStop(true);
}

void TMemo::SetBorderStyle(TBorderStyle style) {
    if (style == FBorderStyle) return;
    FBorderStyle = style;
    FrameChanged();
}

const TClassInfo& TCustomListControl::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TCustomListControl>("TCustomListControl")
            .Prop("ItemHeight", &TCustomListControl::ItemHeight, &TCustomListControl::SetItemHeight)
            .Prop("ItemIndex", &TCustomListControl::ItemIndex, &TCustomListControl::SetItemIndex)
            .Prop("Items", &TCustomListControl::Items, &TCustomListControl::SetItems)
            .Prop("Sorted", &TCustomListControl::Sorted, &TCustomListControl::SetSorted)
            .Build();
    return info;
}

// The first callback repaints after a change; the second tells ItemsMoved where items came or
// went. Both capture this, which holds because the control owns the list.
TCustomListControl::TCustomListControl(TComponent* AOwner)
    : TWinControl(AOwner),
      FItems(std::make_unique<TControlStrings>(
          [this] { Invalidate(); }, [this](int first, int delta) { ItemsMoved(first, delta); })) {
    SetParentColor(false);
    SetColor(clWindow);
    SetTabStop(true);
}

void TCustomListControl::SetItemIndex(int index) {
    if (index == FItemIndex) return;
    if (Loading()) {
        FItemIndex = index; // the items may come later in the description
        return;
    }
    // With 3 items, -1 to 2 pass, -1 meaning no selection. The old index stays when this throws.
    if (index < -1 || index >= FItems->Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    FItemIndex = index;
    Invalidate();
    ItemIndexChanged();
}

void TCustomListControl::UserSelect(int index) {
    // Throws on a bad index before the choice event. Choosing the item already selected changes
    // nothing here, yet UserSelected still runs.
    SetItemIndex(index);
    UserSelected();
}

void TCustomListControl::ItemsMoved(int first, int delta) {
    if (Loading() || FItemIndex < first) return;
    // With item 5 selected, inserting one item at 2 gives 6 and deleting one at 2 gives 4.
    // Deleting item 5 itself compares 5 with 5 + 1 and gives -1, as does clearing 8 items (5
    // against 0 + 8). An index of -1 has already returned above, being below any first.
    FItemIndex = delta < 0 && FItemIndex < first - delta ? -1 : FItemIndex + delta;
    ItemIndexChanged();
}

void TCustomListControl::Loaded() {
    TWinControl::Loaded();
    // An index stored while loading is checked now; 4 with only 3 items becomes -1 without an
    // exception.
    if (FItemIndex < -1 || FItemIndex >= FItems->Count()) FItemIndex = -1;
    // Runs even when nothing was corrected, so a combo box takes its text from the loaded item.
    ItemIndexChanged();
}

const TClassInfo& TComboBox::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TComboBox>("TComboBox")
            .Prop("Style", &TComboBox::Style, &TComboBox::SetStyle)
            .Prop("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount)
            .Prop("Text", &TComboBox::Text, &TComboBox::SetText)
            .Event("OnChange", &TComboBox::OnChange)
            .Event("OnDropDown", &TComboBox::OnDropDown)
            .Build();
    return info;
}

TComboBox::TComboBox(TComponent* AOwner) : TCustomListControl(AOwner) {}

TComboBox::~TComboBox() = default;

void TComboBox::DropDown() {
    if (!Enabled() || !Visible()) return;
    if (!DoEvent(*this, OnDropDown, this)) return;
    FDroppedDown = true;
    // Read after the handler, which may have changed the items or the selection.
    SetDropIndex(ItemIndex());
    Invalidate();
    Input().PopupOpened(this);
}

void TComboBox::CloseUp() {
    // Repaints only if the list was open; Input() is told either way.
    if (std::exchange(FDroppedDown, false)) Invalidate();
    Input().PopupClosed(this);
}

void TComboBox::ItemIndexChanged() {
    // Without a selection an editable box keeps its text, while a csDropDownList box has no text
    // but an item's and is cleared.
    if (ItemIndex() >= 0)
        SetText(Items()->Strings(ItemIndex()));
    else if (FStyle == csDropDownList)
        SetText("");
}

void TComboBox::UserSelected() {
    // Closed first, so an OnChange handler finds the list already shut.
    CloseUp();
    DoEvent(*this, OnChange, this);
}

const TClassInfo& TListBox::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TListBox>("TListBox")
            .Prop("BorderStyle", &TListBox::BorderStyle, &TListBox::SetBorderStyle)
            .Build();
    return info;
}

TListBox::TListBox(TComponent* AOwner) : TCustomListControl(AOwner) {}

void TListBox::SetBorderStyle(TBorderStyle style) {
    if (style == FBorderStyle) return;
    FBorderStyle = style;
    FrameChanged();
}

const TClassInfo& TButtonControl::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TButtonControl>("TButtonControl")
            .Prop("Caption", &TButtonControl::Caption, &TButtonControl::SetCaption)
            .Prop("Alignment", &TButtonControl::Alignment, &TButtonControl::SetAlignment)
            .Prop("Checked", &TButtonControl::Checked, &TButtonControl::SetChecked)
            .Build();
    return info;
}

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) { SetTabStop(true); }

void TButtonControl::SetChecked(bool checked) { SetCheckedState(checked, true); }

void TButtonControl::SetCheckedState(bool checked, bool notify) {
    if (checked == FChecked) return;
    FChecked = checked;
    Invalidate();
    // The base Click is named outright because the virtual one would loop: TCheckBox::Click calls
    // SetChecked with the state reversed, which leads back here each time.
    if (notify && !Loading()) TWinControl::Click();
}

const TClassInfo& TCheckBox::StaticClass() {
    static const TClassInfo info = TClassBuilder<TCheckBox>("TCheckBox").Build();
    return info;
}

const TClassInfo& TRadioButton::StaticClass() {
    static const TClassInfo info = TClassBuilder<TRadioButton>("TRadioButton").Build();
    return info;
}

void TRadioButton::SetChecked(bool checked) {
    if (checked == Checked()) return;
    // The others are cleared first and silently, so a handler run by the last line sees just this
    // button checked. Only direct children of the same parent form the group.
    if (checked && Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
                other != this && other)
                other->SetCheckedState(false, false);
    // The state doubles as the notify flag: checking runs OnClick, unchecking does not.
    SetCheckedState(checked, checked);
}

const TClassInfo& TButton::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TButton>("TButton")
            .Prop("Caption", &TButton::Caption, &TButton::SetCaption)
            .Prop("Default", &TButton::Default, &TButton::SetDefault)
            .Prop("ModalResult", &TButton::ModalResult, &TButton::SetModalResult)
            .Build();
    return info;
}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) { SetTabStop(true); }

void TButton::Click() {
    // Set before the base Click, so code run by that click can still replace the result.
    if (TCustomForm* form = GetParentForm(this); form && FModalResult != mrNone)
        form->SetModalResult(FModalResult);
    TWinControl::Click();
}

bool TButton::KeyDown(TKey key, TShiftState) {
    if (key != VK_SPACE && key != VK_RETURN) return false;
    Click();
    return true;
}

bool TButton::DialogChar(TKey key) {
    if (!CanFocus() || HotkeyOf(Caption()) != key) return false;
    Click();
    return true;
}

const TClassInfo& TGroupBox::StaticClass() {
    static const TClassInfo info = TClassBuilder<TGroupBox>("TGroupBox")
                                       .Prop("Caption", &TGroupBox::Caption, &TGroupBox::SetCaption)
                                       .Build();
    return info;
}

namespace {
// Runs during static initialisation, and building each listed table builds its parents' too.
// TCustomListControl and TButtonControl are left out: they are abstract, so their tables have no
// factory. A new control of this unit must join the list to be registered.
[[maybe_unused]] const bool Registered = [] {
    for (TClass cls :
         {&TLabel::StaticClass(), &TEdit::StaticClass(), &TMemo::StaticClass(),
          &TComboBox::StaticClass(), &TListBox::StaticClass(), &TButton::StaticClass(),
          &TCheckBox::StaticClass(), &TRadioButton::StaticClass(), &TGroupBox::StaticClass()})
        RegisterClass(cls);
    return true;
}();
} // namespace

} // namespace vcl
