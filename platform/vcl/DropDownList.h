// The open list of a drop-down field (a combo box's list, a value list editor's pick list): a
// popup as wide as the field just below it, the items in rows of one height inside a black
// frame, as many rows as fit the most it may show with a scroll bar beside them when there are
// more items, one item highlighted. The mouse over the list, the arrow keys or a first letter move
// the highlight, a click or Enter chooses it, Escape or Tab closes the list without a choice. The
// keys scroll the highlight into view; the wheel and the scroll bar's arrows and track scroll.
#pragma once

#include "Input.h"
#include "StringList.h"

#include <optional>

namespace vcl {

// Where Up, Down, Home, End, Page Up and Page Down go from `index` in a list of `count` items
// showing `page` at a time; nothing for any other key.
std::optional<int> NavigatedIndex(TKey key, int index, int count, int page);
// The same in a list of `items`, where a letter or digit typed without Alt or Ctrl also goes to
// the next item (after `index`, from the top again past the end) whose text starts with it.
std::optional<int> ListNavigatedIndex(TKey key, TShiftState shift, int index, const TStrings& items,
                                      int page);

class TDropDownList : public TPopup {
public:
    // The highlighted item (-1 for none).
    int DropIndex() const { return FDropIndex; }
    // The item in the top row.
    int DropTopIndex() const { return FDropTop; }
    // The item of the open list at a screen point, or -1.
    int DropItemAt(TPoint screen) const;

    TRect PopupBounds() const override;
    void PopupMouseMove(TPoint screen) override;
    void PopupClick(TPoint screen) override;
    bool PopupKeyDown(TKey key) override;
    void PopupMouseWheel(int notches) override;
    void PaintPopup(TCanvas& canvas) const override;

protected:
    // The items it offers, the height of a row and the font they are drawn in.
    virtual const TStrings& DropItems() const = 0;
    virtual int DropItemHeight() const = 0;
    virtual const TFont& DropFont() const = 0;
    // The field it opens from, on the screen, and the most rows it shows.
    virtual TRect DropField() const = 0;
    virtual int DropMaxRows() const = 0;
    // The user chose the item at `index` (the list is still open).
    virtual void DropChosen(int index) = 0;

    int DropRows() const;
    // Highlights the item at `index` and scrolls it into view.
    void SetDropIndex(int index);

private:
    bool HasScrollBar() const;
    // The scroll bar beside the rows, in screen coordinates.
    TRect ScrollBarBounds() const;
    void ScrollTo(int top);
    void ScrollBarClick(TPoint screen);

    int FDropIndex = -1;
    int FDropTop = 0;
};

} // namespace vcl
