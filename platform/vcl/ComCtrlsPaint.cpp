// How status bars, page controls and tab controls look.
#include "ComCtrls.h"
#include "Edges.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vcl {

namespace {

// Tabs stand 2 pixels below the top, 18 high (the active one 2 more each way), on a frame from
// y = 20; buttons are 23 high, 3 apart.
constexpr int TabTop = 2;
constexpr int TabHeight = 18;
constexpr int ButtonHeight = 23;
constexpr int ButtonGap = 3;

bool Buttons(TTabStyle style) { return style != tsTabs; }

std::vector<TRect> TabRects(const std::vector<std::string>& captions, TTabStyle style,
                            const TFont& font) {
    TBitmap measure;
    measure.Canvas()->Font()->Assign(&font);
    std::vector<TRect> rects;
    int x = Buttons(style) ? 0 : 2;
    for (const std::string& caption : captions) {
        TRect text = Rect(0, 0, 0, 0);
        measure.Canvas()->TextRect(text, caption, {tfSingleLine, tfCalcRect});
        const int w = text.Width() + (Buttons(style) ? 16 : 12);
        rects.push_back(Buttons(style) ? Bounds(x, 0, w, ButtonHeight)
                                       : Bounds(x, TabTop, w, TabHeight));
        x += w + (Buttons(style) ? ButtonGap : 0);
    }
    return rects;
}

// A row of tabs with `active` shown (or -1), and for tabs the raised frame below them.
void PaintTabs(TCanvas& canvas, const TControl& control, const std::vector<std::string>& captions,
               int active, TTabStyle style) {
    const std::vector<TRect> rects = TabRects(captions, style, *control.Font());
    canvas.FillRect(Rect(0, 0, control.Width(), control.Height()));
    if (!Buttons(style)) {
        TRect frame = Rect(0, TabTop + TabHeight, control.Width(), control.Height());
        DrawRaisedEdge(canvas, frame);
    }
    auto tab = [&](size_t i) {
        TRect r = rects[i];
        const bool down = static_cast<int>(i) == active;
        if (style == tsTabs) {
            if (down) r = Rect(r.Left - 2, r.Top - 2, r.Right + 2, r.Bottom + 1);
            canvas.Brush()->SetColor(clBtnFace);
            canvas.FillRect(r);
            canvas.Brush()->SetColor(clBtnHighlight);
            canvas.FillRect(Rect(r.Left, r.Top + 2, r.Left + 1, r.Bottom));
            canvas.FillRect(Rect(r.Left + 2, r.Top, r.Right - 2, r.Top + 1));
            canvas.FillRect(Rect(r.Left + 1, r.Top + 1, r.Left + 2, r.Top + 2));
            canvas.Brush()->SetColor(cl3DDkShadow);
            canvas.FillRect(Rect(r.Right - 1, r.Top + 2, r.Right, r.Bottom));
            canvas.FillRect(Rect(r.Right - 2, r.Top + 1, r.Right - 1, r.Top + 2));
            canvas.Brush()->SetColor(clBtnShadow);
            canvas.FillRect(Rect(r.Right - 2, r.Top + 2, r.Right - 1, r.Bottom));
        } else if (down) {
            TRect face = r;
            Frame3D(canvas, face, clBtnShadow, clBtnHighlight, 1);
            canvas.Brush()->SetColor(clDitheredFace);
            canvas.FillRect(face);
            OffsetRect(r, 1, 1);
        } else if (style == tsButtons) {
            DrawButtonFace(canvas, r, false);
        }
        if (style == tsFlatButtons && i + 1 < rects.size()) {
            // A groove between flat buttons.
            TRect groove = Rect(rects[i].Right + 1, 2, rects[i].Right + 3, ButtonHeight - 2);
            Frame3D(canvas, groove, clBtnShadow, clBtnHighlight, 1);
        }
        canvas.Font()->Assign(control.Font());
        DrawCaption(canvas, r, captions[i], {tfSingleLine, tfCenter, tfVerticalCenter},
                    control.Enabled());
    };
    for (size_t i = 0; i < rects.size(); ++i)
        if (static_cast<int>(i) != active) tab(i);
    if (active >= 0 && active < static_cast<int>(rects.size())) tab(static_cast<size_t>(active));
}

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

int TabAtPos(const std::vector<std::string>& captions, TTabStyle style, const TFont& font,
             TPoint point) {
    const std::vector<TRect> rects = TabRects(captions, style, font);
    for (size_t i = 0; i < rects.size(); ++i)
        if (rects[i].Contains(point)) return static_cast<int>(i);
    return -1;
}

} // namespace

TRect TStatusBar::SimplePanelRect() const {
    const int grip = FSizeGrip ? Height() - 2 : 0;
    return Rect(0, 2, std::max(Width() - grip, 0), Height());
}

TRect TStatusBar::SimpleTextRect() const {
    const TRect panel = SimplePanelRect();
    // One pixel of edge all round, two more at the left and one at the right.
    return Rect(panel.Left + 3, panel.Top + 1, panel.Right - 2, panel.Bottom - 1);
}

void TStatusBar::Paint(TCanvas& canvas) const {
    canvas.FillRect(Rect(0, 0, Width(), Height()));
    TRect panel = SimplePanelRect();
    Frame3D(canvas, panel, clBtnShadow, clBtnHighlight, 1);
    if (FSimplePanel) {
        DrawCaption(canvas, SimpleTextRect(), FSimpleText,
                    {tfSingleLine, tfVerticalCenter, tfNoPrefix}, true);
    }
    if (!FSizeGrip) return;
    // Three pairs of diagonal lines in the bottom-right corner.
    const int right = Width() - 1, bottom = Height() - 1;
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

int TPageControl::IndexOfTabAt(TPoint point) const {
    return TabAtPos(PageCaptions(*this), FStyle, *Font(), point);
}

void TPageControl::Paint(TCanvas& canvas) const {
    PaintTabs(canvas, *this, PageCaptions(*this), ActivePageIndex(), FStyle);
}

int TTabControl::IndexOfTabAt(TPoint point) const {
    return TabAtPos(Lines(*FTabs), FStyle, *Font(), point);
}

TRect TTabControl::AlignRect() const {
    const int top = FStyle == tsTabs ? TabTop + TabHeight + 2 : ButtonHeight + ButtonGap;
    const int edge = FStyle == tsTabs ? 2 : 0;
    return Rect(edge, top, std::max(ClientWidth() - edge, edge),
                std::max(ClientHeight() - edge, top));
}

void TTabControl::Paint(TCanvas& canvas) const {
    PaintTabs(canvas, *this, Lines(*FTabs), FTabIndex, FStyle);
}

} // namespace vcl
