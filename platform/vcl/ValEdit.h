// The value list editor: a grid of key=value rows with a title row and per-row edit settings.
#pragma once

#include "Controls.h"
#include "DropDownList.h"
#include "Edges.h"
#include "StringList.h"

#include <memory>
#include <vector>

namespace vcl {

VCL_ENUM(TEditStyle, esSimple, esEllipsis, esPickList)
VCL_ENUM(TKeyOption, keyEdit, keyAdd, keyDelete, keyUnique)
using TKeyOptions = TSet<TKeyOption>;

using TGetPickListEvent =
    std::function<void(TObject* Sender, const std::string& KeyName, TStrings* Values)>;

// How one row's value is edited.
class TItemProp : public TPersistent {
    VCL_DECLARE_CLASS(TItemProp, TPersistent)
public:
    TItemProp();
    ~TItemProp() override;

    TEditStyle EditStyle() const { return FEditStyle; }
    void SetEditStyle(TEditStyle style) { FEditStyle = style; }
    // A read-only value is chosen from the pick list or not changed by the user at all.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    TStrings* PickList() const { return FPickList.get(); }

private:
    TEditStyle FEditStyle = esSimple;
    bool FReadOnly = false;
    std::unique_ptr<TStringList> FPickList;
};

// The rows, each with its item properties kept in step with it.
class TValueListStrings : public TStringList {
    VCL_DECLARE_CLASS(TValueListStrings, TStringList)
public:
    TItemProp& ItemProp(int index) const;

protected:
    void InsertItem(int index, const std::string& s) override;
    void DeleteItem(int index) override;
    void ClearItems() override;

private:
    std::vector<std::unique_ptr<TItemProp>> FProps;
};

// ColWidths is a list of numbers, one per column (the key column first), as the lines of a
// string list, so that descriptions write it as any other list.
//
// Looks: a sunken grid with the title row and the key column fixed (raised, in clBtnFace),
// rows RowHeight high under 1-pixel lines from TopRow on, the current row's value cell
// selected with the pick list's drop button when it has one (pressed while its list is open),
// a vertical scroll bar when the rows do not fit. The open pick list is a drop-down list
// (DropDownList.h) below the value cell.
class TValueListEditor : public TCustomControl {
    VCL_DECLARE_CLASS(TValueListEditor, TCustomControl)
public:
    explicit TValueListEditor(TComponent* AOwner);
    ~TValueListEditor() override;

    TStrings* Strings() const { return FStrings.get(); }
    void SetStrings(TStrings* strings) { FStrings->Assign(strings); }
    int RowCount() const { return FStrings->Count(); }
    std::string Keys(int index) const { return FStrings->Names(index); }
    std::string Values(int index) const { return FStrings->ValueFromIndex(index); }
    // Rows count from 0, the title row not included. EListError outside the rows.
    TItemProp* ItemProps(int index) const;
    // The row of that key; EListError "Key not found: KEY" when there is none.
    TItemProp* ItemProps(const std::string& key) const;
    // Appends "key=value" and returns the row.
    int InsertRow(const std::string& key, const std::string& value);

    TStrings* TitleCaptions() const { return FTitleCaptions.get(); }
    void SetTitleCaptions(TStrings* captions) { FTitleCaptions->Assign(captions); }
    TStrings* ColWidths() const { return FColWidths.get(); }
    void SetColWidths(TStrings* widths) { FColWidths->Assign(widths); }
    // The width of column `col` (0 keys, 1 values); 64 when the list does not say. The value
    // column is drawn as wide as the key column leaves it.
    int ColWidth(int col) const;
    TKeyOptions KeyOptions() const { return FKeyOptions; }
    void SetKeyOptions(TKeyOptions options) { FKeyOptions = options; }

    // The choices for a row: the row's pick list, after OnGetPickList has filled it; nothing
    // when the handler freed the editor.
    TStrings* PickList(int index);
    // The user sets a row's value: a pick-list row takes only a value of its pick list, a
    // read-only row nothing else. EInvalidOperation otherwise. The value is a copy: the one
    // chosen may be an item of the pick list, which OnGetPickList fills anew for the check.
    void UserSetValue(int index, std::string value);
    // The current row (the one last edited or pressed; 0 at first).
    int Row() const { return FRow; }
    // The first row in view.
    int TopRow() const { return FTopRow; }

    // The user opens the pick list of row `index`: it becomes the current row, scrolled into
    // view, OnGetPickList fills the list and it drops down with the row's value highlighted.
    // Nothing for a row without the pick-list edit style; EListError outside the rows.
    void DropDownPickList(int index);
    void ClosePickList();
    // The open pick list, or nothing.
    const TDropDownList* OpenPickList() const;
    // The row whose pick list is open (-1 for none).
    int PickListRow() const;

    // A left press on a row makes it the current row; on the current row's drop button it
    // opens the row's pick list; on the scroll bar it scrolls a row (the arrows) or a page (the
    // track), or grabs the thumb, which then follows the mouse.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    // Up, Down, Page Up, Page Down, Home and End move the current row, scrolled into view;
    // Alt+Down opens the current row's pick list.
    bool KeyDown(TKey key, TShiftState shift) override;
    // The wheel scrolls the rows while they do not all fit.
    bool MouseWheel(int notches) override;

    static constexpr int RowHeight = 18;

    TGetPickListEvent OnGetPickList;

protected:
    int BorderEdge() const override { return 2; }
    void Paint(TCanvas& canvas) const override;

private:
    class TPickList;
    // The rows that fit whole below the title row, and the first row in view with the rows
    // there are now.
    int PageRows() const;
    int VisibleTop() const;
    // A row's value cell in the control's coordinates (empty for a row out of view), and the
    // drop button in it.
    TRect ValueCellRect(int index) const;
    int ValueColumnWidth() const;
    static TRect DropButtonRect(const TRect& valueCell);
    // The scroll bar beside the rows, in the control's coordinates (empty while they all fit).
    TRect ScrollBarRect() const;
    void ScrollTo(int top);
    // Makes `index` the current row and scrolls it into view.
    void SetRow(int index);

    std::unique_ptr<TValueListStrings> FStrings;
    std::unique_ptr<TStringList> FTitleCaptions;
    std::unique_ptr<TStringList> FColWidths;
    TKeyOptions FKeyOptions;
    int FRow = 0;
    int FTopRow = 0;
    TThumbDrag FThumb;
    std::unique_ptr<TPickList> FPickList;
};

} // namespace vcl
