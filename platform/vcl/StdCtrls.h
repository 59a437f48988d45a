// Standard controls: labels, edits, memos, combo and list boxes, buttons, check boxes, radio
// buttons, group boxes.
#pragma once

#include "Controls.h"
#include "DropDownList.h"
#include "Edges.h"
#include "StringList.h"

#include <algorithm>
#include <optional>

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

// Its caption in its font, aligned and laid out in its bounds, line breaks kept and with
// WordWrap long lines wrapped; the background in its colour unless transparent.
class TLabel : public TGraphicControl {
    VCL_DECLARE_CLASS(TLabel, TGraphicControl)
public:
    using TGraphicControl::TGraphicControl;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment) { SetLooks(FAlignment, alignment); }
    // An auto-sized label without word wrap takes its text's size (a right-aligned one keeps
    // its right edge) when its caption changes and once loaded.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout layout) { SetLooks(FLayout, layout); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wordWrap) { SetLooks(FWordWrap, wordWrap); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent) { SetLooks(FTransparent, transparent); }

    void Loaded() override;

protected:
    void Paint(TCanvas& canvas) const override;
    void TextChanged() override { AdjustBounds(); }

private:
    void AdjustBounds();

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
    // The caret, as a byte offset into the text; a new text puts it at the end.
    int SelStart() const { return FSelStart; }
    void SetSelStart(int selStart);

    // Typing inserts at the caret (unless read-only); Backspace and Delete remove a character,
    // Left, Right, Home and End move the caret.
    bool KeyDown(TKey key, TShiftState shift) override;
    void KeyPress(const std::string& text) override;

    TNotifyEvent OnChange;

protected:
    void TextChanged() override;
    // The sunken field and the text, one line, with the caret while it has the focus.
    void Paint(TCanvas& canvas) const override;

private:
    // Replaces the text and puts the caret at `caret`.
    void Edit(const std::string& text, int caret);

    bool FReadOnly = false;
    int FSelStart = 0;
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
    void SetScrollBars(TScrollStyle scrollBars) { SetLooks(FScrollBars, scrollBars); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wordWrap) { SetLooks(FWordWrap, wordWrap); }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);

    // The first line in view: the last lines show until the user scrolls back, and every
    // change of the lines scrolls to the end again, as new lines scroll into view.
    int TopLine() const;
    // The wheel, a press on the vertical scroll bar (a line on its arrows, a page on its track)
    // and, while it has the focus, Up, Down, Page Up, Page Down, Home and End scroll the lines.
    bool MouseWheel(int notches) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    // A press on the bar's thumb grabs it: it follows the mouse while the button is held.
    void MouseMove(TShiftState shift, int x, int y) override;
    bool KeyDown(TKey key, TShiftState shift) override;

    // After every change of the lines.
    TNotifyEvent OnChange;

protected:
    int BorderEdge() const override { return FBorderStyle == bsNone ? 0 : 2; }
    // The lines from TopLine on, and the vertical scroll bar when it has one.
    void Paint(TCanvas& canvas) const override;

private:
    // The lines that fit whole in the client area, at least one.
    int PageLines() const;
    int LastTopLine() const { return std::max(FLines->Count() - PageLines(), 0); }
    void ScrollTo(int top);
    // The vertical scroll bar at the right of the client area, in the control's coordinates
    // (empty without one).
    TRect ScrollBarRect() const;

    std::unique_ptr<TControlStrings> FLines;
    int FBack = 0; // lines scrolled back from the end
    TThumbDrag FThumb;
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
    void SetItemHeight(int height) { SetLooks(FItemHeight, height); }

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

// Text is the chosen item's text (in a drop-down list the only text there is). The open list
// (DropDownList.h) drops below the box, DropDownCount items high at most, the chosen item
// highlighted when it opens.
class TComboBox : public TCustomListControl, public TDropDownList {
    VCL_DECLARE_CLASS(TComboBox, TCustomListControl)
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle style) { SetLooks(FStyle, style); }
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int count) { FDropDownCount = count; }

    // The user opens the list: OnDropDown runs first, so it may fill the items.
    void DropDown();
    void CloseUp();
    bool DroppedDown() const { return FDroppedDown; }

    // A left press opens the list (a press on the field of the open list only closes it).
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    // The closed box: the arrow keys and an item's first letter choose it at once; Alt+Down opens
    // the list.
    bool KeyDown(TKey key, TShiftState shift) override;

    void ClosePopup() override { CloseUp(); }
    bool OpensFrom(TPoint screen) const override { return DropField().Contains(screen); }
    const TCustomForm* PopupForm() const override { return GetParentForm(this); }

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;

protected:
    void ItemIndexChanged() override;
    void UserSelected() override;
    // The sunken field with the text (selected while focused in a drop-down list) and the
    // drop-down button, pressed while the list is open.
    void Paint(TCanvas& canvas) const override;

    const TStrings& DropItems() const override { return *Items(); }
    int DropItemHeight() const override { return ItemHeight(); }
    const TFont& DropFont() const override { return *Font(); }
    TRect DropField() const override;
    int DropMaxRows() const override { return FDropDownCount; }
    void DropChosen(int index) override { UserSelect(index); }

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

    // The first item in view.
    int TopIndex() const;

    // A left press on an item chooses it; so do the arrow keys, Home, End and a first letter,
    // and the item chosen scrolls into view. When the items do not all fit, a scroll bar at the
    // right scrolls them (a row on its arrows, a page on its track, its thumb dragged), and so
    // does the wheel.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    bool MouseWheel(int notches) override;
    bool KeyDown(TKey key, TShiftState shift) override;

protected:
    int BorderEdge() const override { return FBorderStyle == bsNone ? 0 : 2; }
    // The items from TopIndex, the selected one in the selection colours, a focus rectangle
    // round it (round the first row while none is) while focused; an empty list in a designer
    // shows its name.
    void Paint(TCanvas& canvas) const override;
    bool ClickEvents() const override { return false; }
    void UserSelected() override;

private:
    // The rows that fit whole, at least one.
    int PageRows() const;
    // The scroll bar in the control's coordinates (empty while the items all fit).
    TRect ScrollBarRect() const;
    void ScrollTo(int top);

    TBorderStyle FBorderStyle = bsSingle;
    int FTopIndex = 0;
    TThumbDrag FThumb;
};

// A control with a mark and a caption beside it, checked or not. OnClick runs whenever Checked
// changes (by the program too, but not while loading).
class TButtonControl : public TWinControl {
    VCL_DECLARE_CLASS(TButtonControl, TWinControl)
public:
    explicit TButtonControl(TComponent* AOwner);

    bool Checked() const { return FChecked; }
    virtual void SetChecked(bool checked);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment) { SetLooks(FAlignment, alignment); }

    // Space does what a click does.
    bool KeyDown(TKey key, TShiftState shift) override;
    // Its caption's access key focuses and clicks it.
    bool DialogChar(TKey key) override;

protected:
    // The 13-pixel mark (PaintMark) and the caption beside it, on the side Alignment says
    // (taRightJustify: the caption right of the mark), with the focus rectangle round the
    // caption while focused.
    void Paint(TCanvas& canvas) const override;
    virtual void PaintMark(TCanvas& canvas, TRect mark) const = 0;
    // Sets the state; `notify`: OnClick runs when it changed.
    void SetCheckedState(bool checked, bool notify);

private:
    bool FChecked = false;
    TAlignment FAlignment = taRightJustify;
};

// A click toggles it. Its mark: a sunken box with a tick when checked.
class TCheckBox : public TButtonControl {
    VCL_DECLARE_CLASS(TCheckBox, TButtonControl)
public:
    using TButtonControl::TButtonControl;

    void Click() override { SetChecked(!Checked()); }

protected:
    void PaintMark(TCanvas& canvas, TRect mark) const override;
};

// One choice of the radio buttons of its parent: a click checks it, and checking it unchecks
// the others there. OnClick runs only when it becomes checked. Its mark: a round well with a
// dot when checked.
class TRadioButton : public TButtonControl {
    VCL_DECLARE_CLASS(TRadioButton, TButtonControl)
public:
    using TButtonControl::TButtonControl;

    void SetChecked(bool checked) override;
    void Click() override { SetChecked(true); }

protected:
    void PaintMark(TCanvas& canvas, TRect mark) const override;
};

// A push button. A click sets the form's modal result to ModalResult, when that is not mrNone.
class TButton : public TWinControl {
    VCL_DECLARE_CLASS(TButton, TWinControl)
public:
    explicit TButton(TComponent* AOwner);

    int ModalResult() const { return FModalResult; }
    void SetModalResult(int result) { FModalResult = result; }
    // The button Enter chooses: drawn with a black frame.
    bool Default() const { return FDefault; }
    void SetDefault(bool isDefault) { SetLooks(FDefault, isDefault); }

    void Click() override;
    // Space and Enter click it, as a click does; so does its caption's access key.
    bool KeyDown(TKey key, TShiftState shift) override;
    bool DialogChar(TKey key) override;

protected:
    // The raised face with the caption centred, pushed in while the mouse holds it down
    // over it; a black frame round it when it is the default or has the focus, and the focus
    // rectangle inside.
    void Paint(TCanvas& canvas) const override;
    void PressedChanged() override { Invalidate(); }
    // Only a held button looks different as the mouse comes and goes.
    void MouseEnter() override { RepaintWhileHeld(); }
    void MouseLeave() override { RepaintWhileHeld(); }

private:
    void RepaintWhileHeld() {
        if (MousePressed()) Invalidate();
    }
    int FModalResult = 0;
    bool FDefault = false;
};

// An etched frame with the caption in its top line.
class TGroupBox : public TCustomControl {
    VCL_DECLARE_CLASS(TGroupBox, TCustomControl)
public:
    using TCustomControl::TCustomControl;

protected:
    void Paint(TCanvas& canvas) const override;
};

} // namespace vcl
