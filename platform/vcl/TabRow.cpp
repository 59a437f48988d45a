/*
 * Lays out, hit-tests and paints a row of tabs or buttons. The constructor measures the captions
 * and stores each place as if the row were unscrolled; Tab() shifts a place by the first tab in
 * view, and hit testing and painting both use it, so they agree. A row never changes its own first
 * tab: Press writes the new index to the caller's variable, and a row built with that index shows
 * the move.
 */
#include "TabRow.h"

#include "Edges.h"

#include <algorithm>

namespace vcl {

namespace {

constexpr int ArrowSize = 16;

bool Buttons(TTabStyle style) { return style != tsTabs; }

// Where the first tab in view starts.
int RowLeft(TTabStyle style) { return Buttons(style) ? 0 : 2; }

} // namespace

TTabRow::TTabRow(std::vector<std::string> captions, TTabStyle style, const TFont& font, int width,
                 int first)
    : FCaptions(std::move(captions)), FStyle(style), FWidth(width) {
    TBitmap measure;
    measure.Canvas()->Font()->Assign(&font);
    // Tabs start at 2 because the active one is painted 2 pixels wider on either side.
    int x = RowLeft(style);
    for (const std::string& caption : FCaptions) {
        TRect text = Rect(0, 0, 0, 0);
        measure.Canvas()->TextRect(text, caption, {tfSingleLine, tfCalcRect});
        // The padding is split by centring the caption: a text 40 wide gives a button of 56 or a
        // tab of 52.
        const int w = text.Width() + (Buttons(style) ? 16 : 12);
        FPlaces.push_back(Buttons(style) ? Bounds(x, 0, w, TabButtonHeight)
                                         : Bounds(x, TabTop, w, TabHeight));
        x += w + (Buttons(style) ? TabButtonGap : 0);
    }
    // Measured against the full width, since the arrows take room only once the row scrolls.
    FScrolls = !FPlaces.empty() && FPlaces.back().Right > width;
    // The clamp takes in an index left over from a longer row. An empty row never scrolls, so the
    // upper bound is never -1.
    FFirst = FScrolls ? std::clamp(first, 0, static_cast<int>(FPlaces.size()) - 1) : 0;
}

TRect TTabRow::Tab(int index) const {
    TRect place = FPlaces[static_cast<size_t>(index)];
    // With places 2..52 and 52..102 and the second tab first, the shift is 2 - 52 = -50: that tab
    // lands at 2 and the one before it at -48.
    OffsetRect(place, RowLeft(FStyle) - FPlaces[static_cast<size_t>(FFirst)].Left, 0);
    return place;
}

TRect TTabRow::BackArrow() const {
    return Bounds(FWidth - 2 * ArrowSize, TabTop, ArrowSize, ArrowSize);
}

TRect TTabRow::OnArrow() const { return Bounds(FWidth - ArrowSize, TabTop, ArrowSize, ArrowSize); }

int TTabRow::ViewRight() const { return FScrolls ? BackArrow().Left : FWidth; }

bool TTabRow::CanScrollOn() const {
    // FScrolls is tested first because it also rules out an empty row, where the index would be
    // -1.
    return FScrolls && Tab(static_cast<int>(FPlaces.size()) - 1).Right > ViewRight();
}

int TTabRow::TabAt(TPoint point) const {
    // Tabs run on beneath the arrows, and a point there must not hit them.
    if (point.X >= ViewRight()) return -1;
    for (int i = FFirst; i < static_cast<int>(FPlaces.size()); ++i)
        if (Tab(i).Contains(point)) return i;
    return -1;
}

int TTabRow::Press(TPoint point, int& first, TControl& control) const {
    const int moved = FScrolls && BackArrow().Contains(point) && CanScrollBack() ? -1
                      : FScrolls && OnArrow().Contains(point) && CanScrollOn()   ? 1
                                                                                 : 0;
    if (moved) {
        // Counted from this row's own first tab. FFirst stays as it was, so the lookup below uses
        // the layout the user pressed on; a press on an arrow lies beyond ViewRight() and gives
        // -1.
        first = FFirst + moved;
        control.Invalidate();
    }
    return TabAt(point);
}

int TTabRow::FirstShowing(int index) const {
    if (!FScrolls || index < 0 || index >= static_cast<int>(FPlaces.size())) return FFirst;
    if (index < FFirst) return index;
    // The right edge the wanted tab would have if the row began at `first`.
    const auto right = [&](int first) {
        return FPlaces[static_cast<size_t>(index)].Right -
               (FPlaces[static_cast<size_t>(first)].Left - RowLeft(FStyle));
    };
    int first = FFirst;
    // With tabs 50 wide and the view ending at 110, the third tab ends at 152 from the first and
    // at 102 from the second, so the second is chosen. Stopping at `index` keeps a tab wider than
    // the room from being scrolled past.
    while (first < index && right(first) > ViewRight())
        ++first;
    return first;
}

void TTabRow::Paint(TCanvas& canvas, const TControl& control, int active) const {
    canvas.FillRect(Rect(0, 0, control.Width(), control.Height()));
    if (!Buttons(FStyle)) {
        TRect frame = Rect(0, TabTop + TabHeight, control.Width(), control.Height());
        DrawRaisedEdge(canvas, frame);
    }
    const int count = static_cast<int>(FPlaces.size());
    auto tab = [&](int i) {
        TRect r = Tab(i);
        const bool down = i == active;
        if (FStyle == tsTabs) {
            // A tab at 2..52 by 2..20 grows to 0..54 by 0..21. The extra row at the bottom covers
            // the frame's top line, so the tab opens into the page; the frame must therefore be
            // drawn earlier.
            if (down) r = Rect(r.Left - 2, r.Top - 2, r.Right + 2, r.Bottom + 1);
            canvas.Brush()->SetColor(clBtnFace);
            canvas.FillRect(r);
            canvas.Brush()->SetColor(clBtnHighlight);
            // The side starts 2 pixels down and the top 2 pixels in; the single pixel between them
            // rounds the corner.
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
            // Frame3D shrinks `face` to the inside of the border, so the fill after it leaves the
            // border standing.
            Frame3D(canvas, face, clBtnShadow, clBtnHighlight, 1);
            canvas.Brush()->SetColor(clDitheredFace);
            canvas.FillRect(face);
            // Only the caption drawn from `r` shifts, which makes the button look pressed.
            OffsetRect(r, 1, 1);
        } else if (FStyle == tsButtons) {
            DrawButtonFace(canvas, r, false);
        }
        if (FStyle == tsFlatButtons && i + 1 < count) {
            // A groove between flat buttons.
            const int right = Tab(i).Right;
            // Takes the last 2 pixels of the 3-pixel gap, measured from Tab(i) because `r` may
            // have been shifted.
            TRect groove = Rect(right + 1, 2, right + 3, TabButtonHeight - 2);
            Frame3D(canvas, groove, clBtnShadow, clBtnHighlight, 1);
        }
        canvas.Font()->Assign(control.Font());
        DrawCaption(canvas, r, FCaptions[static_cast<size_t>(i)],
                    {tfSingleLine, tfCenter, tfVerticalCenter}, control.Enabled());
    };
    // The active tab comes last, since its enlarged edges overlap its neighbours.
    for (int i = FFirst; i < count; ++i)
        if (i != active) tab(i);
    if (active >= FFirst && active < count) tab(active);
    if (!FScrolls) return;

    // The arrows stand over the tabs that go on under them; one that cannot move the row is
    // greyed.
    canvas.Brush()->SetColor(clBtnFace);
    // The arrows cover only y = 2 to 18, so the strip is cleared to the full height of the row
    // first.
    canvas.FillRect(
        Rect(ViewRight(), 0, FWidth, Buttons(FStyle) ? TabButtonHeight : TabTop + TabHeight));
    const struct {
        TRect Button;
        TArrowDirection Direction;
        bool Enabled;
    } arrows[] = {{BackArrow(), TArrowDirection::Left, CanScrollBack()},
                  {OnArrow(), TArrowDirection::Right, CanScrollOn()}};
    for (const auto& arrow : arrows) {
        DrawButtonFace(canvas, arrow.Button, false);
        if (arrow.Enabled)
            DrawArrow(canvas, arrow.Button, arrow.Direction, clBtnText);
        else
            DrawDisabledArrow(canvas, arrow.Button, arrow.Direction);
    }
}

} // namespace vcl
