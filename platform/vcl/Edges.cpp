/*
 * Draws the edges, button faces, arrows, marks, scroll bars, captions and list rows that controls
 * share, and does the arithmetic of a vertical scroll bar. The edge functions shrink the rectangle
 * they are given, so successive calls nest from the outside in. Drawing, presses and drags take
 * the thumb from VerticalScrollThumb and so agree on where it is. The positions that presses and
 * drags return are not clamped; that is left to the caller. Brush and pen settings are not put
 * back to what they were before a call.
 */
#include "Edges.h"

#include <algorithm>

namespace vcl {

void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width) {
    TBrush& brush = *canvas.Brush();
    brush.SetStyle(bsSolid);
    // Each turn draws one ring and moves rect inside it, stopping early when no area is left. A
    // rect of 0, 0, 10, 10 with width 1 ends as 1, 1, 9, 9.
    for (int i = 0; i < width && !rect.IsEmpty(); ++i) {
        brush.SetColor(topColor);
        // The top and left lines stop one pixel short, so the top-right and bottom-left corners
        // belong to the bottom colour.
        canvas.FillRect(Rect(rect.Left, rect.Top, rect.Right - 1, rect.Top + 1));
        canvas.FillRect(Rect(rect.Left, rect.Top, rect.Left + 1, rect.Bottom - 1));
        brush.SetColor(bottomColor);
        canvas.FillRect(Rect(rect.Right - 1, rect.Top, rect.Right, rect.Bottom));
        canvas.FillRect(Rect(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom));
        InflateRect(rect, -1, -1);
    }
}

// Two rings of one pixel, so rect comes back 2 pixels smaller on each side, ready for the content.
void DrawSunkenEdge(TCanvas& canvas, TRect& rect) {
    Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, rect, cl3DDkShadow, cl3DLight, 1);
}

void DrawRaisedEdge(TCanvas& canvas, TRect& rect) {
    Frame3D(canvas, rect, clBtnHighlight, cl3DDkShadow, 1);
    Frame3D(canvas, rect, cl3DLight, clBtnShadow, 1);
}

// The rectangle is a copy: the edge shrinks it for the fill, and the caller's stays as it was.
void DrawButtonFace(TCanvas& canvas, TRect rect, bool pressed) {
    if (pressed) {
        Frame3D(canvas, rect, cl3DDkShadow, clBtnHighlight, 1);
        Frame3D(canvas, rect, clBtnShadow, cl3DLight, 1);
    } else {
        DrawRaisedEdge(canvas, rect);
    }
    canvas.Brush()->SetColor(clBtnFace);
    canvas.FillRect(rect);
}

void DrawArrow(TCanvas& canvas, const TRect& rect, TArrowDirection direction, TColor color) {
    // Four rows of 7, 5, 3 and 1 pixels.
    constexpr int Rows = 4;
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(color);
    if (direction == TArrowDirection::Left || direction == TArrowDirection::Right) {
        const int left = rect.Left + (rect.Width() - Rows) / 2;
        const int top = rect.Top + (rect.Height() - (2 * Rows - 1)) / 2;
        for (int i = 0; i < Rows; ++i) {
            // Column i loses a pixel at both ends, so the order of the columns decides which way
            // the point faces.
            const int x = direction == TArrowDirection::Right ? left + i : left + Rows - 1 - i;
            canvas.FillRect(Rect(x, top + i, x + 1, top + 2 * Rows - 1 - i));
        }
        return;
    }
    // The 7 by 4 arrow is centred: in a 16 by 16 rect at 0, 0 it starts at 4, 6. Pointing down,
    // its first row covers x 4 to 10 and its last only x 7.
    const int left = rect.Left + (rect.Width() - (2 * Rows - 1)) / 2;
    const int top = rect.Top + (rect.Height() - Rows) / 2;
    for (int i = 0; i < Rows; ++i) {
        const int y = direction == TArrowDirection::Down ? top + i : top + Rows - 1 - i;
        canvas.FillRect(Rect(left + i, y, left + 2 * Rows - 1 - i, y + 1));
    }
}

void DrawDisabledArrow(TCanvas& canvas, const TRect& rect, TArrowDirection direction) {
    TRect lit = rect;
    OffsetRect(lit, 1, 1);
    // The light copy goes first, so the shadow-coloured arrow covers it where they overlap.
    DrawArrow(canvas, lit, direction, clBtnHighlight);
    DrawArrow(canvas, rect, direction, clBtnShadow);
}

void DrawCheckMark(TCanvas& canvas, const TRect& rect, TColor color) {
    // A tick 7 pixels wide and 3 thick: down two steps, then up four.
    const int x = rect.Left + (rect.Width() - 7) / 2, y = rect.Top + (rect.Height() - 7) / 2;
    canvas.Pen()->SetColor(color);
    canvas.Pen()->SetWidth(1);
    canvas.Pen()->SetStyle(psSolid);
    // Each pass repeats the stroke one pixel lower, which gives the tick its thickness.
    for (int i = 0; i < 3; ++i) {
        canvas.MoveTo(x, y + 2 + i);
        canvas.LineTo(x + 2, y + 4 + i);
        canvas.LineTo(x + 7, y - 1 + i);
    }
}

void DrawVerticalScrollBar(TCanvas& canvas, const TRect& rect, int position, int range, int page) {
    // The bar's width is also the height of its arrow buttons, which makes them square;
    // VerticalScrollThumb and VerticalScrollPress rely on the same layout.
    const int w = rect.Width();
    const TRect up = Rect(rect.Left, rect.Top, rect.Right, rect.Top + w);
    const TRect down = Rect(rect.Left, rect.Bottom - w, rect.Right, rect.Bottom);
    const TRect track = Rect(rect.Left, up.Bottom, rect.Right, down.Top);
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(clDitheredFace);
    canvas.FillRect(track);
    DrawButtonFace(canvas, up, false);
    DrawArrow(canvas, up, TArrowDirection::Up, clBtnText);
    DrawButtonFace(canvas, down, false);
    DrawArrow(canvas, down, TArrowDirection::Down, clBtnText);
    const TRect thumb = VerticalScrollThumb(rect, position, range, page);
    if (!thumb.IsEmpty()) DrawButtonFace(canvas, thumb, false);
}

TRect VerticalScrollThumb(const TRect& rect, int position, int range, int page) {
    const int w = rect.Width();
    const TRect track = Rect(rect.Left, rect.Top + w, rect.Right, rect.Bottom - w);
    // No thumb when everything fits, which also keeps the division below from dividing by zero, or
    // when the track is shorter than the smallest thumb.
    if (range <= page || track.Height() < 8) return {};
    // For a bar 16 wide and 132 high at 0, with range 50 and page 10, the track is 100, the thumb
    // 20 and the travel 80. Position 20 puts the thumb at 16 + 80 * 20 / 40 = 56, and position 40
    // at 96, touching the lower button.
    const int thumb = std::max(8, track.Height() * page / range);
    const int travel = track.Height() - thumb;
    const int top = track.Top + travel * std::clamp(position, 0, range - page) / (range - page);
    return Rect(rect.Left, top, rect.Right, top + thumb);
}

int VerticalScrollPress(const TRect& rect, int y, int position, int range, int page, int line) {
    const int w = rect.Width();
    if (y < rect.Top + w) return position - line;
    if (y >= rect.Bottom - w) return position + line;
    // In that same bar at position 20, a press at y 30 pages back to 10, one at 60 lies on the
    // thumb and changes nothing, and one at 125 steps a line down.
    const TRect thumb = VerticalScrollThumb(rect, position, range, page);
    if (thumb.IsEmpty()) return position;
    if (y < thumb.Top) return position - page;
    if (y >= thumb.Bottom) return position + page;
    return position;
}

bool TThumbDrag::Grab(const TRect& rect, int y, int position, int range, int page) {
    const TRect thumb = VerticalScrollThumb(rect, position, range, page);
    // A press beside the thumb ends any drag.
    FDragging = !thumb.IsEmpty() && y >= thumb.Top && y < thumb.Bottom;
    FGrabY = y;
    FGrabPosition = position;
    return FDragging;
}

int TThumbDrag::PositionAt(const TRect& rect, int y, int range, int page) const {
    const TRect thumb = VerticalScrollThumb(rect, FGrabPosition, range, page);
    const int travel = rect.Height() - 2 * rect.Width() - thumb.Height();
    if (thumb.IsEmpty() || travel <= 0) return FGrabPosition;
    // Measured from the grab, not from the last move, so rounding does not add up. With a travel
    // of 80, range 50 and page 10, dragging 20 pixels down from position 20 gives 30.
    return FGrabPosition + (y - FGrabY) * (range - page) / travel;
}

void DrawEmbossed(TCanvas& canvas, TPoint at, const TPixelBuffer& pixels, const TRect& src,
                  TColor transparent) {
    // The marks go into a picture one pixel larger, keyed on a colour neither mark has.
    constexpr TColor key = RGB(255, 0, 255);
    TPixelBuffer marks;
    marks.Resize(src.Width() + 1, src.Height() + 1);
    std::fill(marks.Data.begin(), marks.Data.end(), PixelOf(key));
    auto dark = [&](int x, int y) {
        const uint32_t p = pixels.At(src.Left + x, src.Top + y);
        if (transparent != clNone && p == PixelOf(transparent)) return false;
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // The weights add up to 100, so this is a brightness from 0 to 255: pure red (76) is
        // marked, pure yellow (226) is not.
        return (r * 30 + g * 59 + b * 11) / 100 < 192;
    };
    // The highlight is written first, one pixel right and down, then the shadow over it at the
    // original place. Contains comes before dark, which reads the pixel.
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 0; y < src.Height(); ++y)
            for (int x = 0; x < src.Width(); ++x)
                if (pixels.Contains(src.Left + x, src.Top + y) && dark(x, y))
                    marks.At(x + 1 - pass, y + 1 - pass) =
                        PixelOf(pass == 0 ? clBtnHighlight : clBtnShadow);
    canvas.DrawPixels(Bounds(at.X, at.Y, marks.Width, marks.Height), marks,
                      Rect(0, 0, marks.Width, marks.Height), key);
}

TTextFormat AlignmentFormat(TAlignment alignment) {
    if (alignment == taCenter) return {tfCenter};
    if (alignment == taRightJustify) return {tfRight};
    return {};
}

// Leaves the font in the highlight text colour; DrawListRow puts the old one back.
void DrawSelection(TCanvas& canvas, const TRect& rect) {
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(clHighlight);
    canvas.FillRect(rect);
    canvas.Font()->SetColor(clHighlightText);
}

void DrawCaption(TCanvas& canvas, TRect rect, const std::string& text, TTextFormat format,
                 bool enabled) {
    // A clear brush keeps the second text of a disabled caption from wiping out the light copy
    // beneath it.
    canvas.Brush()->SetStyle(bsClear);
    TFont& font = *canvas.Font();
    const TColor color = font.Color();
    if (!enabled) {
        TRect shifted = rect;
        OffsetRect(shifted, 1, 1);
        font.SetColor(clBtnHighlight);
        canvas.TextRect(shifted, text, format);
        font.SetColor(clBtnShadow);
    }
    canvas.TextRect(rect, text, format);
    font.SetColor(color);
    canvas.Brush()->SetStyle(bsSolid);
}

void DrawListRow(TCanvas& canvas, const TRect& row, const std::string& text, bool selected) {
    // Read before DrawSelection changes it, so a selected row does not colour the rows after it.
    const TColor color = canvas.Font()->Color();
    if (selected) DrawSelection(canvas, row);
    TRect area = Rect(row.Left + 2, row.Top, row.Right, row.Bottom);
    // An unselected row fills no background, so the caller must have painted it, as PaintPopup
    // does.
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextRect(area, text, {tfSingleLine, tfVerticalCenter, tfNoPrefix});
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Font()->SetColor(color);
}

} // namespace vcl
