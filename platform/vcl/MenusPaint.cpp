// How menu bars and pop-up menus look.
#include "Edges.h"
#include "Menus.h"

#include <algorithm>
#include <vector>

namespace vcl {

namespace {

bool IsSeparator(const TMenuItem& item) { return item.Caption() == "-"; }

std::vector<const TMenuItem*> VisibleItems(const TMenuItem& items) {
    std::vector<const TMenuItem*> visible;
    for (int i = 0; i < items.Count(); ++i)
        if (items.Items(i)->Visible()) visible.push_back(items.Items(i));
    return visible;
}

// The menu font for `item`: bold for the default item.
void UseMenuFont(TCanvas& canvas, const TMenuItem& item) {
    TFont& font = *canvas.Font();
    font.SetName("MS Sans Serif");
    font.SetHeight(-11);
    font.SetStyle(item.Default() ? TFontStyles{fsBold} : TFontStyles{});
    font.SetColor(clMenuText);
}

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
            places.emplace_back();
            continue;
        }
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
            TRect edge = Rect(place.Left, place.Top + 1, place.Right, place.Bottom - 1);
            Frame3D(canvas, edge, clBtnHighlight, clBtnShadow, 1);
        }
        DrawCaption(canvas, place, item.Caption(), {tfSingleLine, tfCenter, tfVerticalCenter},
                    item.Enabled());
    }
}

TPoint MenuPopupSize(const TMenuItem& items) {
    TBitmap measure;
    TCanvas& canvas = *measure.Canvas();
    int width = 0, height = 0;
    for (const TMenuItem* item : VisibleItems(items)) {
        if (IsSeparator(*item)) {
            height += MenuSeparatorHeight;
            continue;
        }
        width = std::max(width, CaptionWidth(canvas, *item));
        height += MenuRowHeight;
    }
    return {width + CheckColumn + ArrowColumn + 6, height + 6};
}

void PaintMenuPopup(TCanvas& canvas, const TMenuItem& items, int highlighted) {
    const TPoint size = MenuPopupSize(items);
    TRect r = Rect(0, 0, size.X, size.Y);
    DrawRaisedEdge(canvas, r);
    canvas.Brush()->SetColor(clMenu);
    canvas.FillRect(r);
    int y = r.Top + 1;
    int index = -1;
    for (const TMenuItem* item : VisibleItems(items)) {
        ++index;
        if (IsSeparator(*item)) {
            // An etched line: shadow over highlight, end to end.
            canvas.Brush()->SetColor(clBtnShadow);
            canvas.FillRect(Rect(r.Left + 1, y + 3, r.Right - 1, y + 4));
            canvas.Brush()->SetColor(clBtnHighlight);
            canvas.FillRect(Rect(r.Left + 1, y + 4, r.Right - 1, y + 5));
            y += MenuSeparatorHeight;
            continue;
        }
        const TRect row = Rect(r.Left, y, r.Right, y + MenuRowHeight);
        const bool lit = index == highlighted;
        if (lit) {
            canvas.Brush()->SetColor(clHighlight);
            canvas.FillRect(row);
        }
        const TColor ink = lit ? clHighlightText : item->Enabled() ? clMenuText : clGrayText;
        UseMenuFont(canvas, *item);
        canvas.Font()->SetColor(ink);
        if (item->Checked())
            DrawCheckMark(canvas, Rect(row.Left, row.Top, row.Left + CheckColumn, row.Bottom), ink);
        DrawCaption(canvas,
                    Rect(row.Left + CheckColumn, row.Top, row.Right - ArrowColumn, row.Bottom),
                    item->Caption(), {tfSingleLine, tfVerticalCenter}, item->Enabled());
        if (item->Count() > 0)
            DrawArrow(canvas, Rect(row.Right - ArrowColumn, row.Top, row.Right, row.Bottom),
                      TArrowDirection::Right, ink);
        y += MenuRowHeight;
    }
}

} // namespace vcl
