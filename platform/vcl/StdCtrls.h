// Standard controls: labels, edits, memos, combo and list boxes, check boxes, group boxes.
#pragma once

#include "Controls.h"
#include "StringList.h"

namespace vcl {

VCL_ENUM(TTextLayout, tlTop, tlCenter, tlBottom)
VCL_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)
VCL_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed,
         csOwnerDrawVariable)

// A string list that tells its control of every change and, when asked, of where items came
// or went: moved(first, delta) after |delta| items were inserted (delta > 0) or deleted
// (delta < 0) at index `first`.
class TControlStrings : public TStringList {
    VCL_DECLARE_CLASS(TControlStrings, TStringList)
public:
    using TMoved = std::function<void(int first, int delta)>;
    explicit TControlStrings(std::function<void()> changed, TMoved moved = {})
        : FMoved(std::move(moved)) {
        if (changed) OnChange = [changed = std::move(changed)](TObject*) { changed(); };
    }

protected:
    void InsertItem(int index, const std::string& s) override;
    void DeleteItem(int index) override;
    void ClearItems() override;

private:
    void Moved(int first, int delta) const {
        if (FMoved) FMoved(first, delta);
    }

    TMoved FMoved;
};

class TLabel : public TGraphicControl {
    VCL_DECLARE_CLASS(TLabel, TGraphicControl)
public:
    using TGraphicControl::TGraphicControl;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment) { FAlignment = alignment; }
    // Kept as set: the library measures no text.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize) { FAutoSize = autoSize; }
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout layout) { FLayout = layout; }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wordWrap) { FWordWrap = wordWrap; }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent) { FTransparent = transparent; }

private:
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    bool FTransparent = false;
};

// OnChange follows every change of the text, by the user or by the program.
class TEdit : public TWinControl {
    VCL_DECLARE_CLASS(TEdit, TWinControl)
public:
    explicit TEdit(TComponent* AOwner);

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }

    TNotifyEvent OnChange;

protected:
    void TextChanged() override { DoEvent(*this, OnChange, this); }

private:
    bool FReadOnly = false;
};

class TMemo : public TWinControl {
    VCL_DECLARE_CLASS(TMemo, TWinControl)
public:
    explicit TMemo(TComponent* AOwner);

    TStrings* Lines() const { return FLines.get(); }
    void SetLines(TStrings* lines) { FLines->Assign(lines); }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle scrollBars) { FScrollBars = scrollBars; }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wordWrap) { FWordWrap = wordWrap; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);

    // After every change of the lines.
    TNotifyEvent OnChange;

protected:
    int BorderEdge() const override { return FBorderStyle == bsNone ? 0 : 2; }

private:
    std::unique_ptr<TControlStrings> FLines;
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
    TBorderStyle FBorderStyle = bsSingle;
};

// A control showing a list of items of which one (ItemIndex, -1 for none) is selected.
// Setting ItemIndex by program fires no event; the user's choice (UserSelect) does.
class TCustomListControl : public TWinControl {
    VCL_DECLARE_CLASS(TCustomListControl, TWinControl)
public:
    explicit TCustomListControl(TComponent* AOwner);

    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* items) { FItems->Assign(items); }
    int ItemIndex() const { return FItemIndex; }
    // EListError outside -1 .. Count - 1 (checked after loading, when the items are there).
    void SetItemIndex(int index);
    bool Sorted() const { return FItems->Sorted(); }
    void SetSorted(bool sorted) { FItems->SetSorted(sorted); }
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int height) { FItemHeight = height; }

    // The user chooses an item: it becomes ItemIndex and the control's choice event runs.
    void UserSelect(int index);

    void Loaded() override;

protected:
    virtual void ItemIndexChanged() {}
    virtual void UserSelected() = 0;

private:
    // The selection stays on its item as items come and go before it, and ends with it.
    void ItemsMoved(int first, int delta);

    std::unique_ptr<TControlStrings> FItems;
    int FItemIndex = -1;
    int FItemHeight = 13;
};

// Text is the chosen item's text (in a drop-down list the only text there is).
class TComboBox : public TCustomListControl {
    VCL_DECLARE_CLASS(TComboBox, TCustomListControl)
public:
    explicit TComboBox(TComponent* AOwner);

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle style) { FStyle = style; }
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int count) { FDropDownCount = count; }

    // The user opens the list: OnDropDown runs first, so it may fill the items.
    void DropDown();
    void CloseUp() { FDroppedDown = false; }
    bool DroppedDown() const { return FDroppedDown; }

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;

protected:
    void ItemIndexChanged() override;
    void UserSelected() override;

private:
    TComboBoxStyle FStyle = csDropDown;
    int FDropDownCount = 8;
    bool FDroppedDown = false;
};

// The user's choice fires OnClick.
class TListBox : public TCustomListControl {
    VCL_DECLARE_CLASS(TListBox, TCustomListControl)
public:
    explicit TListBox(TComponent* AOwner);

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);

protected:
    int BorderEdge() const override { return FBorderStyle == bsNone ? 0 : 2; }
    void UserSelected() override { DoEvent(*this, OnClick, this); }

private:
    TBorderStyle FBorderStyle = bsSingle;
};

// OnClick runs whenever Checked changes (by the program too, but not while loading); a click
// toggles it.
class TCheckBox : public TWinControl {
    VCL_DECLARE_CLASS(TCheckBox, TWinControl)
public:
    explicit TCheckBox(TComponent* AOwner);

    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment) { FAlignment = alignment; }

    void Click() override { SetChecked(!FChecked); }

private:
    bool FChecked = false;
    TAlignment FAlignment = taRightJustify;
};

class TGroupBox : public TCustomControl {
    VCL_DECLARE_CLASS(TGroupBox, TCustomControl)
public:
    using TCustomControl::TCustomControl;
};

} // namespace vcl
