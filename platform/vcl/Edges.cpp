#include "Edges.h"

#include <algorithm>

namespace vcl {

void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width) {
    TBrush& brush = *canvas.Brush();
    brush.SetStyle(bsSolid);
    for (int i = 0; i < width && !rect.IsEmpty(); ++i) {
        brush.SetColor(topColor);
        canvas.FillRect(Rect(rect.Left, rect.Top, rect.Right - 1, rect.Top + 1));
        canvas.FillRect(Rect(rect.Left, rect.Top, rect.Left + 1, rect.Bottom - 1));
        brush.SetColor(bottomColor);
        canvas.FillRect(Rect(rect.Right - 1, rect.Top, rect.Right, rect.Bottom));
        canvas.FillRect(Rect(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom));
        InflateRect(rect, -1, -1);
    }
}

void DrawSunkenEdge(TCanvas& canvas, TRect& rect) {
    Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, rect, cl3DDkShadow, cl3DLight, 1);
}

void DrawRaisedEdge(TCanvas& canvas, TRect& rect) {
    Frame3D(canvas, rect, clBtnHighlight, cl3DDkShadow, 1);
    Frame3D(canvas, rect, cl3DLight, clBtnShadow, 1);
}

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
    if (direction == TArrowDirection::Right) {
        const int left = rect.Left + (rect.Width() - Rows) / 2;
        const int top = rect.Top + (rect.Height() - (2 * Rows - 1)) / 2;
        for (int i = 0; i < Rows; ++i)
            canvas.FillRect(Rect(left + i, top + i, left + i + 1, top + 2 * Rows - 1 - i));
        return;
    }
    const int left = rect.Left + (rect.Width() - (2 * Rows - 1)) / 2;
    const int top = rect.Top + (rect.Height() - Rows) / 2;
    for (int i = 0; i < Rows; ++i) {
        const int y = direction == TArrowDirection::Down ? top + i : top + Rows - 1 - i;
        canvas.FillRect(Rect(left + i, y, left + 2 * Rows - 1 - i, y + 1));
    }
}

void DrawCheckMark(TCanvas& canvas, const TRect& rect, TColor color) {
    // A tick 7 pixels wide and 3 thick: down two steps, then up four.
    const int x = rect.Left + (rect.Width() - 7) / 2, y = rect.Top + (rect.Height() - 7) / 2;
    canvas.Pen()->SetColor(color);
    canvas.Pen()->SetWidth(1);
    canvas.Pen()->SetStyle(psSolid);
    for (int i = 0; i < 3; ++i) {
        canvas.MoveTo(x, y + 2 + i);
        canvas.LineTo(x + 2, y + 4 + i);
        canvas.LineTo(x + 7, y - 1 + i);
    }
}

void DrawVerticalScrollBar(TCanvas& canvas, const TRect& rect, int position, int range, int page) {
    const int w = rect.Width();
    const TRect up = Rect(rect.Left, rect.Top, rect.Right, rect.Top + w);
    const TRect down = Rect(rect.Left, rect.Bottom - w, rect.Right, rect.Bottom);
    const TRect track = Rect(rect.Left, up.Bottom, rect.Right, down.Top);
    // The classic track is a dither of the highlight and the face: its average.
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(RGB(224, 224, 224));
    canvas.FillRect(track);
    DrawButtonFace(canvas, up, false);
    DrawArrow(canvas, up, TArrowDirection::Up, clBtnText);
    DrawButtonFace(canvas, down, false);
    DrawArrow(canvas, down, TArrowDirection::Down, clBtnText);
    if (range <= page || track.Height() < 8) return;
    const int thumb = std::max(8, track.Height() * page / range);
    const int travel = track.Height() - thumb;
    const int top = track.Top + travel * std::clamp(position, 0, range - page) / (range - page);
    DrawButtonFace(canvas, Rect(rect.Left, top, rect.Right, top + thumb), false);
}

void DrawCaption(TCanvas& canvas, TRect rect, const std::string& text, TTextFormat format,
                 bool enabled) {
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

} // namespace vcl
