// How status bars, page controls and tab controls look.
#include "ComCtrls.h"
#include "Edges.h"
#include "TabRow.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vcl {

namespace {

// Copies the strings out, in order, in the form that TTabRow's constructor takes.
std::vector<std::string> Lines(const TStrings& strings) {
    std::vector<std::string> lines;
    for (int i = 0; i < strings.Count(); ++i)
        lines.push_back(strings.Strings(i));
    return lines;
}

std::vector<std::string> PageCaptions(const TPageControl& pages) {
    std::vector<std::string> captions;
    for (int i = 0; i < pages.PageCount(); ++i)
        captions.push_back(pages.Pages(i)->Caption());
    return captions;
}

} // namespace

// The grip takes a square as wide as the bar is high less 2: a bar of 300 by 19 with a grip gives
// a panel from 0, 2 to 283, 19. A bar narrower than its grip gets a panel of no width.
TRect TStatusBar::SimplePanelRect() const {
    const int grip = FSizeGrip ? Height() - 2 : 0;
    return Rect(0, 2, std::max(Width() - grip, 0), Height());
}

// For that same bar the text box runs from 3, 3 to 281, 18.
TRect TStatusBar::SimpleTextRect() const {
    const TRect panel = SimplePanelRect();
    // One pixel of edge all round, two more at the left and one at the right.
    return Rect(panel.Left + 3, panel.Top + 1, panel.Right - 2, panel.Bottom - 1);
}

void TStatusBar::Paint(TCanvas& canvas) const {
    canvas.FillRect(Rect(0, 0, Width(), Height()));
    TRect panel = SimplePanelRect();
    // The panel's edge is drawn even when SimplePanel is off; only the text depends on it.
    Frame3D(canvas, panel, clBtnShadow, clBtnHighlight, 1);
    if (FSimplePanel) {
        DrawCaption(canvas, SimpleTextRect(), FSimpleText,
                    {tfSingleLine, tfVerticalCenter, tfNoPrefix}, true);
    }
    if (!FSizeGrip) return;
    // Three pairs of diagonal lines in the bottom-right corner.
    const int right = Width() - 1, bottom = Height() - 1;
    // The distances d are 4, 8 and 12. For d = 4 the light line starts 4 pixels left of the corner
    // and the two dark ones 3 and 2 pixels left of it, all rising to one pixel beyond the right
    // edge.
    for (int i = 0; i < 3; ++i) {
        const int d = 4 + i * 4;
        canvas.Pen()->SetColor(clBtnHighlight);
        canvas.MoveTo(right - d, bottom);
        canvas.LineTo(right + 1, bottom - d - 1);
        canvas.Pen()->SetColor(clBtnShadow);
        for (int k = 1; k < 3; ++k) {
            canvas.MoveTo(right - d + k, bottom);
            canvas.LineTo(right + 1, bottom - d + k - 1);
        }
    }
}

// Built anew at each call, so captions, style, font and width are current; only FFirstTab carries
// over between calls.
TTabRow TPageControl::Row() const {
    return TTabRow(PageCaptions(*this), FStyle, *Font(), Width(), FFirstTab);
}

int TPageControl::IndexOfTabAt(TPoint point) const { return Row().TabAt(point); }

void TPageControl::Paint(TCanvas& canvas) const { Row().Paint(canvas, *this, ActivePageIndex()); }

TTabRow TTabControl::Row() const {
    return TTabRow(Lines(*FTabs), FStyle, *Font(), Width(), FFirstTab);
}

int TTabControl::IndexOfTabAt(TPoint point) const { return Row().TabAt(point); }

// The outer max calls keep the rectangle from turning inside out in a tiny control: with tsTabs
// and a client width of 1, the right edge is 2, equal to the left, not -1.
TRect TTabControl::AlignRect() const {
    const int top = FStyle == tsTabs ? TabTop + TabHeight + 2 : TabButtonHeight + TabButtonGap;
    const int edge = FStyle == tsTabs ? 2 : 0;
    return Rect(edge, top, std::max(ClientWidth() - edge, edge),
                std::max(ClientHeight() - edge, top));
}

void TTabControl::Paint(TCanvas& canvas) const { Row().Paint(canvas, *this, FTabIndex); }

} // namespace vcl
