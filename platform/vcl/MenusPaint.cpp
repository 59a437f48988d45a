// How menu bars and pop-up menus look.
#include "Edges.h"
#include "Menus.h"

#include <algorithm>
#include <vector>

namespace vcl {

namespace {

bool IsSeparator(const TMenuItem& item) { return item.Caption() == "-"; }
int RowHeight(const TMenuItem& item) {
    return IsSeparator(item) ? MenuSeparatorHeight : MenuRowHeight;
}

// Positions in this list skip hidden items, so they differ from TMenuItem::Items indexes. The
// pop-up functions count `top`, `highlighted` and their returned places this way; the menu bar
// functions count every item.
std::vector<const TMenuItem*> VisibleItems(const TMenuItem& items) {
    std::vector<const TMenuItem*> visible;
    for (int i = 0; i < items.Count(); ++i)
        if (items.Items(i)->Visible()) visible.push_back(items.Items(i));
    return visible;
}

int ItemsHeight(const std::vector<const TMenuItem*>& visible) {
    int height = 0;
    for (const TMenuItem* item : visible)
        height += RowHeight(*item);
    return height;
}

// A pop-up list's raised edge, and the pixel inside it above and below the rows.
constexpr int Edge = 2;
constexpr int Frame = Edge + 1;

// The menu font for `item`: bold for the default item.
void UseMenuFont(TCanvas& canvas, const TMenuItem& item) {
    TFont& font = *canvas.Font();
    font.SetName("MS Sans Serif");
    font.SetHeight(-11);
    // Set on every call, so that the bold of a default item does not carry over to the next one
    // drawn or measured with the same canvas.
    font.SetStyle(item.Default() ? TFontStyles{fsBold} : TFontStyles{});
    font.SetColor(clMenuText);
}

// Measures with tfCalcRect, which grows the empty rectangle to the text instead of drawing it. The
// item's own font must be chosen first, because a bold caption is wider. The canvas keeps that
// font afterwards.
int CaptionWidth(TCanvas& canvas, const TMenuItem& item) {
    UseMenuFont(canvas, item);
    TRect r = Rect(0, 0, 0, 0);
    canvas.TextRect(r, item.Caption(), {tfSingleLine, tfCalcRect});
    return r.Width();
}

// Left of the captions: room for the check mark; right of them: for the sub-menu arrow.
constexpr int CheckColumn = 18;
constexpr int ArrowColumn = 18;

} // namespace

std::vector<TRect> MenuBarItemRects(const TMenuItem& items, const TRect& bar) {
    TBitmap measure;
    TCanvas& canvas = *measure.Canvas();
    std::vector<TRect> places;
    int x = bar.Left;
    for (int i = 0; i < items.Count(); ++i) {
        const TMenuItem& item = *items.Items(i);
        if (!item.Visible()) {
            // Keeps the result in step with the item indexes: PaintMenuBar looks up place i for
            // item i and skips the empty ones.
            places.emplace_back();
            continue;
        }
        // PaintMenuBar centres the caption, so the 14 extra pixels become a margin of 7 on either
        // side: a caption 30 wide gets a place 44 wide.
        const int w = CaptionWidth(canvas, item) + 14;
        places.push_back(Rect(x, bar.Top, x + w, bar.Bottom));
        x += w;
    }
    return places;
}

void PaintMenuBar(TCanvas& canvas, const TMenuItem& items, const TRect& bar,
                  const TMenuItem* dropped, const TMenuItem* selected) {
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(clMenu);
    canvas.FillRect(bar);
    const std::vector<TRect> places = MenuBarItemRects(items, bar);
    for (int i = 0; i < items.Count(); ++i) {
        const TMenuItem& item = *items.Items(i);
        // A copy, because the pressed look shrinks and shifts it before the caption is drawn.
        TRect place = places[static_cast<size_t>(i)];
        if (place.IsEmpty()) continue;
        UseMenuFont(canvas, item);
        // The item whose menu is open looks pushed in: a thin sunken edge, its caption a
        // pixel down and right.
        if (&item == dropped) {
            place.Top += 1;
            place.Bottom -= 1;
            Frame3D(canvas, place, clBtnShadow, clBtnHighlight, 1);
            OffsetRect(place, 1, 1);
        } else if (&item == selected) {
            // The raised edge has its own rectangle, so the caption of a selected item stays where
            // it is without the selection.
            TRect edge = Rect(place.Left, place.Top + 1, place.Right, place.Bottom - 1);
            Frame3D(canvas, edge, clBtnHighlight, clBtnShadow, 1);
        }
        DrawCaption(canvas, place, item.Caption(), {tfSingleLine, tfCenter, tfVerticalCenter},
                    item.Enabled());
    }
}

// Separators add height but no width. Two items around a separator, the wider caption 60 pixels,
// give 60 + 18 + 18 + 6 = 102 by 19 + 9 + 19 + 6 = 53. Without visible items the size is 42 by 6.
TPoint MenuPopupSize(const TMenuItem& items) {
    TBitmap measure;
    TCanvas& canvas = *measure.Canvas();
    int width = 0;
    const std::vector<const TMenuItem*> visible = VisibleItems(items);
    for (const TMenuItem* item : visible)
        if (!IsSeparator(*item)) width = std::max(width, CaptionWidth(canvas, *item));
    return {width + CheckColumn + ArrowColumn + 6, ItemsHeight(visible) + 2 * Frame};
}

// In a list 100 high the upper arrow row spans 3 to 19 and the lower one 81 to 97.
TRect MenuScrollRow(TPoint size, bool down) {
    const int top = down ? size.Y - Frame - MenuScrollRowHeight : Frame;
    return Rect(Edge, top, size.X - Edge, top + MenuScrollRowHeight);
}

// Ten plain rows need 196 pixels. Cut to 100, the list has 19 to 81 left between its arrow rows:
// with `top` 2, items 2, 3 and 4 start at 19, 38 and 57, and the next would end at 95, so it and
// the rest stay empty.
std::vector<TRect> MenuPopupItemRects(const TMenuItem& items, TPoint size, int top) {
    const std::vector<const TMenuItem*> visible = VisibleItems(items);
    const bool cut = size.Y < ItemsHeight(visible) + 2 * Frame;
    int y = cut ? MenuScrollRow(size, false).Bottom : Frame;
    const int bottom = cut ? MenuScrollRow(size, true).Top : size.Y - Frame;
    std::vector<TRect> places(visible.size());
    // An uncut list ignores `top` and starts at its first item. In a cut one a negative `top`
    // counts as 0, and one past the last item leaves every place empty.
    for (size_t i = cut ? static_cast<size_t>(std::max(top, 0)) : 0; i < visible.size(); ++i) {
        const int height = RowHeight(*visible[i]);
        // Stops at the first row that does not fit, so that a lower separator further on cannot
        // slip into the gap out of order.
        if (y + height > bottom) break;
        places[i] = Rect(Edge, y, size.X - Edge, y + height);
        y += height;
    }
    return places;
}

void PaintMenuPopup(TCanvas& canvas, const TMenuItem& items, int highlighted, int height, int top) {
    TPoint size = MenuPopupSize(items);
    // A height of 0, or one at least as large as the list needs, leaves the list whole.
    const bool cut = height > 0 && height < size.Y;
    if (cut) size.Y = height;
    TRect r = Rect(0, 0, size.X, size.Y);
    DrawRaisedEdge(canvas, r);
    canvas.Brush()->SetColor(clMenu);
    canvas.FillRect(r);
    const std::vector<TRect> places = MenuPopupItemRects(items, size, top);
    if (cut) {
        const struct {
            TRect Row;
            TArrowDirection Direction;
            bool Enabled;
        } arrows[] = {{MenuScrollRow(size, false), TArrowDirection::Up, top > 0},
                      {MenuScrollRow(size, true), TArrowDirection::Down, places.back().IsEmpty()}};
        for (const auto& arrow : arrows)
            if (arrow.Enabled)
                DrawArrow(canvas, arrow.Row, arrow.Direction, clMenuText);
            else
                DrawDisabledArrow(canvas, arrow.Row, arrow.Direction);
    }
    int index = -1;
    for (const TMenuItem* item : VisibleItems(items)) {
        // The index advances before any row is skipped, which keeps it matched to `places` and
        // `highlighted`.
        const TRect row = places[static_cast<size_t>(++index)];
        if (row.IsEmpty()) continue;
        // Handled before the highlight, so a separator is never drawn lit, even when `highlighted`
        // names it.
        if (IsSeparator(*item)) {
            // An etched line: shadow over highlight, end to end.
            canvas.Brush()->SetColor(clBtnShadow);
            canvas.FillRect(Rect(row.Left + 1, row.Top + 3, row.Right - 1, row.Top + 4));
            canvas.Brush()->SetColor(clBtnHighlight);
            canvas.FillRect(Rect(row.Left + 1, row.Top + 4, row.Right - 1, row.Top + 5));
            continue;
        }
        const bool lit = index == highlighted;
        if (lit) {
            canvas.Brush()->SetColor(clHighlight);
            canvas.FillRect(row);
        }
        // The highlight wins over the disabled grey here, for the check mark and the arrow too.
        const TColor ink = lit ? clHighlightText : item->Enabled() ? clMenuText : clGrayText;
        UseMenuFont(canvas, *item);
        // Must follow UseMenuFont, which resets the colour to clMenuText.
        canvas.Font()->SetColor(ink);
        if (item->Checked())
            DrawCheckMark(canvas, Rect(row.Left, row.Top, row.Left + CheckColumn, row.Bottom), ink);
        DrawCaption(canvas,
                    Rect(row.Left + CheckColumn, row.Top, row.Right - ArrowColumn, row.Bottom),
                    item->Caption(), {tfSingleLine, tfVerticalCenter}, item->Enabled());
        if (item->Count() > 0)
            DrawArrow(canvas, Rect(row.Right - ArrowColumn, row.Top, row.Right, row.Bottom),
                      TArrowDirection::Right, ink);
    }
}

} // namespace vcl
