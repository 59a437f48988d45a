#include "Graphics.h"
#include "Published.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vcl {

namespace {
// Hatches repeat every 8 pixels and leave the pixels between their lines as they are.
bool BrushCovers(TBrushStyle style, int x, int y) {
    const bool horizontal = (y & 7) == 0, vertical = (x & 7) == 0;
    const bool forward = ((x - y) & 7) == 0, backward = ((x + y) & 7) == 0;
    switch (style) {
    case bsClear:
        return false;
    case bsHorizontal:
        return horizontal;
    case bsVertical:
        return vertical;
    case bsFDiagonal:
        return forward;
    case bsBDiagonal:
        return backward;
    case bsCross:
        return horizontal || vertical;
    case bsDiagCross:
        return forward || backward;
    default:
        return true;
    }
}

int Scaled(int offset, int from, int to) {
    return static_cast<int>(static_cast<long long>(offset) * to / from);
}
} // namespace

const TClassInfo& TCanvas::StaticClass() {
    static const TClassInfo info = TClassBuilder<TCanvas>("TCanvas").Build();
    return info;
}

TCanvas::TCanvas(TBitmap* surface) : FSurface(surface) {}
TCanvas::~TCanvas() = default;

TRect TCanvas::ClipRect() const {
    return FSurface ? Rect(0, 0, FSurface->Width(), FSurface->Height()) : TRect{};
}

void TCanvas::PutPixel(int x, int y, TColor color) {
    if (FSurface && FSurface->FPixels.Contains(x, y))
        FSurface->FPixels.At(x, y) = static_cast<uint32_t>(ColorToRGB(color)) & 0xFFFFFF;
}

void TCanvas::Paint(const TRect& rect, TColor color, TBrushStyle style) {
    const TRect r = IntersectRect(rect, ClipRect());
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (BrushCovers(style, x, y)) PutPixel(x, y, color);
}

void TCanvas::PenDot(int x, int y) {
    const int w = FPen->Width();
    Paint(Bounds(x - (w - 1) / 2, y - (w - 1) / 2, w, w), FPen->Color(), bsSolid);
}

void TCanvas::Changed() {
    if (FSurface) FSurface->PixelsChanged();
}

void TCanvas::FillRect(const TRect& rect) {
    if (FBrush->Style() == bsClear) return;
    Paint(rect, FBrush->Color(), FBrush->Style());
    Changed();
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (FPen->Style() == psClear) {
        // Without an outline the fill ends one pixel short of the right and bottom edges.
        Paint(Rect(left, top, right - 1, bottom - 1), FBrush->Color(), FBrush->Style());
        return Changed();
    }
    const int w = FPen->Width();
    Paint(Rect(left + w, top + w, right - w, bottom - w), FBrush->Color(), FBrush->Style());
    const TColor pen = FPen->Color();
    Paint(Rect(left, top, right, std::min(top + w, bottom)), pen, bsSolid);
    Paint(Rect(left, std::max(bottom - w, top), right, bottom), pen, bsSolid);
    Paint(Rect(left, top, std::min(left + w, right), bottom), pen, bsSolid);
    Paint(Rect(std::max(right - w, left), top, right, bottom), pen, bsSolid);
    Changed();
}

void TCanvas::LineTo(int x, int y) {
    const TPoint from = std::exchange(FPenPos, Point(x, y));
    if (FPen->Style() == psClear) return;
    // Bresenham's walk; the end point is not drawn.
    const int dx = std::abs(x - from.X), dy = -std::abs(y - from.Y);
    const int sx = from.X < x ? 1 : -1, sy = from.Y < y ? 1 : -1;
    int err = dx + dy;
    for (TPoint p = from; p != FPenPos;) {
        PenDot(p.X, p.Y);
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, p.X += sx;
        if (e2 <= dx) err += dx, p.Y += sy;
    }
    Changed();
}

TColor TCanvas::Pixels(int x, int y) const { return FSurface ? FSurface->Pixel(x, y) : clNone; }

void TCanvas::SetPixels(int x, int y, TColor color) {
    if (!ClipRect().Contains(Point(x, y))) return;
    PutPixel(x, y, color);
    Changed();
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic) {
    if (graphic) graphic->Draw(*this, Bounds(x, y, graphic->Width(), graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic* graphic) {
    if (graphic) graphic->Draw(*this, rect);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& src) {
    if (source.FSurface) DrawPixels(dest, source.FSurface->FPixels, src);
}

void TCanvas::DrawPixels(const TRect& dest, const TPixelBuffer& pixels, const TRect& src,
                         TColor transparent) {
    if (!FSurface || dest.IsEmpty() || src.IsEmpty()) return;
    // Copying within one bitmap reads from a snapshot, so overlapping areas stay intact.
    const TPixelBuffer snapshot = &pixels == &FSurface->FPixels ? pixels : TPixelBuffer{};
    const TPixelBuffer& from = &pixels == &FSurface->FPixels ? snapshot : pixels;
    const uint32_t skipped =
        transparent == clNone ? 0xFFFFFFFFu : static_cast<uint32_t>(ColorToRGB(transparent));
    const TRect r = IntersectRect(dest, ClipRect());
    for (int y = r.Top; y < r.Bottom; ++y) {
        const int sy = src.Top + Scaled(y - dest.Top, dest.Height(), src.Height());
        for (int x = r.Left; x < r.Right; ++x) {
            const int sx = src.Left + Scaled(x - dest.Left, dest.Width(), src.Width());
            if (!from.Contains(sx, sy) || from.At(sx, sy) == skipped) continue;
            FSurface->FPixels.At(x, y) = from.At(sx, sy);
        }
    }
    Changed();
}

} // namespace vcl
