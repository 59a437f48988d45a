// How the standard controls look.
#include "Edges.h"
#include "StdCtrls.h"

#include <algorithm>

namespace vcl {

namespace {

// The client area of a control inside its frame, in the control's coordinates.
TRect InsideFrame(const TControl& control, const TRect& frame) {
    // The frame holds four thicknesses, not corners, so its right and bottom are taken off the
    // width and height.
    return Rect(frame.Left, frame.Top, control.Width() - frame.Right,
                control.Height() - frame.Bottom);
}

} // namespace

int TMemo::PageLines() const {
    // Measured as Paint draws the lines: the height of a line of the memo's font.
    static TBitmap* measure = new TBitmap; // reachable for the process's life, as the fonts
    // One bitmap measures for every memo, so the font is assigned anew on each call.
    measure->Canvas()->Font()->Assign(Font());
    // The inner limit keeps the divisor from being zero; the outer one gives a memo lower than one
    // line a page of 1. A client height of 100 with lines of 16 gives 6 whole lines.
    return std::max(ClientHeight() / std::max(measure->Canvas()->TextHeight("Wg"), 1), 1);
}

TRect TMemo::ScrollBarRect() const {
    // The bar depends on the property alone, not on the number of lines. An empty rectangle tells
    // Paint that there is none.
    if (FScrollBars != ssVertical && FScrollBars != ssBoth) return {};
    const TRect r = InsideFrame(*this, Frame());
    return Rect(r.Right - ScrollBarWidth, r.Top, r.Right, r.Bottom);
}

void TLabel::Paint(TCanvas& canvas) const {
    TRect r = Rect(0, 0, Width(), Height());
    // A transparent label skips the fill, so what lies behind it stays visible.
    if (!FTransparent) canvas.FillRect(r);
    TTextFormat format = AlignmentFormat(FAlignment);
    if (FWordWrap) format = format + TTextFormat{tfWordBreak};
    if (FLayout == tlCenter) format = format + TTextFormat{tfVerticalCenter};
    if (FLayout == tlBottom) format = format + TTextFormat{tfBottom};
    DrawCaption(canvas, r, Caption(), format, Enabled());
}

void TEdit::Paint(TCanvas& canvas) const {
    TRect r = Rect(0, 0, Width(), Height());
    DrawSunkenEdge(canvas, r);
    canvas.Brush()->SetColor(Enabled() ? Color() : clBtnFace);
    canvas.FillRect(r);
    TRect text = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom);
    if (!Enabled()) canvas.Font()->SetColor(clGrayText);
    canvas.TextRect(text, Text(), {tfSingleLine, tfNoPrefix});
    if (!Focused() || !Enabled()) return;
    // The caret: a line as high as the text, before the character it stands at.
    const int x = text.Left + canvas.TextWidth(Text().substr(0, static_cast<size_t>(FSelStart)));
    // The text is drawn from its start without scrolling, so a caret beyond the right edge is left
    // out rather than drawn over the border.
    if (x >= text.Right) return;
    canvas.Brush()->SetColor(canvas.Font()->Color());
    canvas.FillRect(
        Rect(x, text.Top, x + 1, std::min(text.Top + canvas.TextHeight("Wg"), r.Bottom)));
}

void TMemo::Paint(TCanvas& canvas) const {
    TWinControl::Paint(canvas);
    TRect r = InsideFrame(*this, Frame());
    const int lineHeight = std::max(canvas.TextHeight("Wg"), 1);
    const int page = PageLines();
    const int count = FLines->Count();
    const int first = TopLine();
    if (const TRect bar = ScrollBarRect(); !bar.IsEmpty()) {
        DrawVerticalScrollBar(canvas, bar, first, count, page);
        // Narrows the room for the lines, so long ones end at the bar instead of running over it.
        r.Right -= ScrollBarWidth;
    }
    // With a clear brush the text leaves the background painted earlier as it is; the solid style
    // is put back for later fills.
    canvas.Brush()->SetStyle(bsClear);
    // Goes one line past the whole ones, so that a partly visible line shows at the bottom. At a
    // height of 100 and lines of 16, page is 6 and the seventh line starts at 96.
    for (int i = first; i < count && i - first <= page; ++i) {
        TRect line = Rect(r.Left + 1, r.Top + (i - first) * lineHeight, r.Right, r.Bottom);
        canvas.TextRect(line, FLines->Strings(i), {tfSingleLine, tfNoPrefix});
    }
    canvas.Brush()->SetStyle(bsSolid);
}

void TComboBox::Paint(TCanvas& canvas) const {
    TRect r = Rect(0, 0, Width(), Height());
    DrawSunkenEdge(canvas, r);
    canvas.Brush()->SetColor(Enabled() ? Color() : clBtnFace);
    canvas.FillRect(r);
    const TRect button = Rect(r.Right - ScrollBarWidth, r.Top, r.Right, r.Bottom);
    DrawButtonFace(canvas, button, FDroppedDown);
    TRect arrow = button;
    // The arrow moves a pixel with the pressed face of its button.
    if (FDroppedDown) OffsetRect(arrow, 1, 1);
    DrawArrow(canvas, arrow, TArrowDirection::Down, Enabled() ? clBtnText : clGrayText);
    TRect field = Rect(r.Left + 1, r.Top + 1, button.Left - 1, r.Bottom - 1);
    if (!Enabled()) canvas.Font()->SetColor(clGrayText);
    // The field shows as selected only in a focused csDropDownList whose list is closed.
    const bool selected = Focused() && FStyle == csDropDownList && !FDroppedDown;
    // The selection goes down before the text, which is then drawn with a clear brush so as not to
    // cover it.
    if (selected) DrawSelection(canvas, field);
    field.Left += 2;
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextRect(field, Text(), {tfSingleLine, tfVerticalCenter, tfNoPrefix});
    canvas.Brush()->SetStyle(bsSolid);
    // Takes back the two pixels of text margin, so the focus rectangle surrounds the whole
    // selected field.
    if (selected) canvas.DrawFocusRect(Rect(field.Left - 2, field.Top, field.Right, field.Bottom));
}

void TListBox::Paint(TCanvas& canvas) const {
    TWinControl::Paint(canvas);
    const TRect r = InsideFrame(*this, Frame());
    // The designer shows an empty list by its name.
    if (Designing() && Items()->Count() == 0)
        DrawListRow(canvas, Rect(r.Left, r.Top, r.Right, r.Top + ItemHeight()), Name(), false);
    const TRect bar = ScrollBarRect();
    // Rows end where the bar begins, or at the inner edge when there is no bar.
    const int right = bar.IsEmpty() ? r.Right : bar.Left;
    const int top = TopIndex(), height = ItemHeight();
    const auto row = [&](int i) {
        return Rect(r.Left, r.Top + (i - top) * height, right, r.Top + (i - top + 1) * height);
    };
    // A row is drawn if its top lies inside the box, so the last may be cut: 100 pixels and rows
    // of 16 give a seventh starting at 96.
    for (int i = top; i < Items()->Count() && (i - top) * height < r.Height(); ++i)
        DrawListRow(canvas, row(i), Items()->Strings(i), i == ItemIndex());
    // With nothing selected the focus rectangle goes to row 0, which shows the focus even in an
    // empty list.
    const int focus = std::max(ItemIndex(), 0);
    if (Focused() && focus >= top && (focus - top) * height < r.Height())
        canvas.DrawFocusRect(row(focus));
    if (!bar.IsEmpty()) DrawVerticalScrollBar(canvas, bar, top, Items()->Count(), PageRows());
}

int TListBox::PageRows() const {
    // Counts whole rows only, and at least one, so paging moves on even in a box lower than a row
    // or with no row height.
    return ItemHeight() > 0 ? std::max(ClientHeight() / ItemHeight(), 1) : 1;
}

TRect TListBox::ScrollBarRect() const {
    // The bar appears only when there are more items than whole rows. The mouse and paint methods
    // take the empty rectangle as a sign that everything fits.
    if (Items()->Count() <= PageRows()) return {};
    const TRect r = InsideFrame(*this, Frame());
    return Rect(r.Right - ScrollBarWidth, r.Top, r.Right, r.Bottom);
}

void TButtonControl::Paint(TCanvas& canvas) const {
    canvas.FillRect(Rect(0, 0, Width(), Height()));
    constexpr int Mark = 13;
    const bool right = FAlignment == taRightJustify;
    // The alignment names the side of the text, so taRightJustify puts the mark at the left. In a
    // height of 20 the mark starts at (20 - 13) / 2 = 3.
    PaintMark(canvas, Bounds(right ? 0 : Width() - Mark, (Height() - Mark) / 2, Mark, Mark));
    TRect text =
        right ? Rect(Mark + 4, 0, Width(), Height()) : Rect(0, 0, Width() - Mark - 4, Height());
    DrawCaption(canvas, text, Caption(), {tfSingleLine, tfVerticalCenter}, Enabled());
    if (Focused()) {
        TRect extent = text;
        // tfCalcRect measures the caption into extent without drawing it, so the focus rectangle
        // fits the words and not the whole width.
        canvas.TextRect(extent, Caption(), {tfSingleLine, tfCalcRect});
        // Centres the rectangle as the caption is centred: a height of 20 and text of 13 put it
        // from 3 to 16.
        const int top = (Height() - extent.Height()) / 2;
        canvas.DrawFocusRect(Rect(text.Left - 1, top, extent.Right + 1, top + extent.Height()));
    }
}

void TCheckBox::PaintMark(TCanvas& canvas, TRect mark) const {
    DrawSunkenEdge(canvas, mark);
    canvas.Brush()->SetColor(Enabled() ? clWindow : clBtnFace);
    canvas.FillRect(mark);
    if (Checked()) DrawCheckMark(canvas, mark, Enabled() ? clWindowText : clGrayText);
}

void TRadioButton::PaintMark(TCanvas& canvas, TRect mark) const {
    // A round well: its light rim a pixel down and right of its shadow, the window colour
    // inside, a dot when checked.
    mark.Right -= 1;
    // The box gives up a pixel each way to leave room for the rim: 13 pixels become 12, and the
    // highlight, moved by one, still ends inside the 13.
    mark.Bottom -= 1;
    // Without a pen the circles are pure fills. Each covers most of the one before, so their order
    // makes the rim.
    canvas.Pen()->SetStyle(psClear);
    canvas.Brush()->SetColor(clBtnHighlight);
    canvas.Ellipse(Rect(mark.Left + 1, mark.Top + 1, mark.Right + 1, mark.Bottom + 1));
    canvas.Brush()->SetColor(clBtnShadow);
    canvas.Ellipse(mark);
    canvas.Brush()->SetColor(Enabled() ? clWindow : clBtnFace);
    canvas.Ellipse(Rect(mark.Left + 1, mark.Top + 1, mark.Right, mark.Bottom));
    if (Checked()) {
        canvas.Brush()->SetColor(Enabled() ? clWindowText : clGrayText);
        canvas.Ellipse(Rect(mark.Left + 4, mark.Top + 4, mark.Right - 3, mark.Bottom - 3));
    }
    // The pen and brush are put back because the caption and the focus rectangle are drawn on the
    // same canvas afterwards.
    canvas.Pen()->SetStyle(psSolid);
    canvas.Brush()->SetColor(Color());
}

void TButton::Paint(TCanvas& canvas) const {
    TRect r = Rect(0, 0, Width(), Height());
    // A held button pops up while the mouse is off it and goes down again when the mouse returns.
    const bool pushed = MousePressed() && MouseInControl();
    if (FDefault || Focused()) {
        canvas.Brush()->SetColor(clWindowFrame);
        canvas.FrameRect(r);
        // The edge is then drawn inside the black frame instead of over it.
        InflateRect(r, -1, -1);
    }
    if (pushed) {
        // Pushed in: a shadow line inside the frame, the face flat.
        Frame3D(canvas, r, clBtnShadow, clBtnShadow, 1);
        canvas.Brush()->SetColor(clBtnFace);
        canvas.FillRect(r);
    } else {
        DrawButtonFace(canvas, r, false);
        InflateRect(r, -2, -2);
    }
    TRect text = r;
    // The caption moves with the pushed face; the focus rectangle below stays where it is.
    if (pushed) OffsetRect(text, 1, 1);
    DrawCaption(canvas, text, Caption(), {tfSingleLine, tfCenter, tfVerticalCenter}, Enabled());
    if (Focused()) canvas.DrawFocusRect(Rect(4, 4, Width() - 4, Height() - 4));
}

void TGroupBox::Paint(TCanvas& canvas) const {
    canvas.FillRect(Rect(0, 0, Width(), Height()));
    // Half the text height puts the top line of the frame through the middle of the caption.
    const int top = canvas.TextHeight("0") / 2;
    // The etched frame: a shadow box with a highlight box one pixel down and right.
    TRect light = Rect(1, top + 1, Width(), Height());
    Frame3D(canvas, light, clBtnHighlight, clBtnHighlight, 1);
    TRect dark = Rect(0, top, Width() - 1, Height() - 1);
    Frame3D(canvas, dark, clBtnShadow, clBtnShadow, 1);
    if (Caption().empty()) return;
    TRect text = Rect(8, 0, Width() - 8, Height());
    // Shrinks the rectangle to the caption's own size, so the fill below opens a gap in the frame
    // just as wide as the words and a pixel on each side.
    canvas.TextRect(text, Caption(), {tfSingleLine, tfCalcRect});
    text.Left -= 1;
    text.Right += 1;
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(text);
    // Takes back the margin on the left, so the caption starts at 8 again.
    text.Left += 1;
    DrawCaption(canvas, text, Caption(), {tfSingleLine}, Enabled());
}

} // namespace vcl
