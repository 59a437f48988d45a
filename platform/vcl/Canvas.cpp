#include "CanvasContext.h"
#include "Published.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vcl {

namespace {
// Hatches repeat every 8 device pixels and leave the pixels between their lines as they are.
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

// The repeating 8 x 8 tile of a hatch in `color`, transparent between its lines.
cairo_pattern_t* HatchPattern(TBrushStyle style, TColor color) {
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(tile));
    const int stride = cairo_image_surface_get_stride(tile) / 4;
    const uint32_t ink = 0xFF000000u | PixelOf(color);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            data[y * stride + x] = BrushCovers(style, x, y) ? ink : 0;
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    return pattern;
}

// Fills the current path with a brush colour and style; hatches line up with the device pixels.
void FillPath(cairo_t* cr, TColor color, TBrushStyle style) {
    if (style == bsClear) return cairo_new_path(cr);
    if (style == bsSolid) {
        SetSourceColor(cr, color);
        return cairo_fill(cr);
    }
    cairo_pattern_t* pattern = HatchPattern(style, color);
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cr, &userToDevice);
    cairo_pattern_set_matrix(pattern, &userToDevice);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void FillArea(cairo_t* cr, const TRect& r, TColor color, TBrushStyle style) {
    if (r.IsEmpty()) return;
    cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
    FillPath(cr, color, style);
}

// Dash lengths of the pen styles, in pixels of the line's width.
void SetPenDash(cairo_t* cr, TPenStyle style, int width) {
    static const double dash[] = {18, 6}, dot[] = {3, 3}, dashDot[] = {9, 6, 3, 6},
                        dashDotDot[] = {9, 3, 3, 3, 3, 3};
    const double* lengths = nullptr;
    int count = 0;
    switch (style) {
    case psDash:
        lengths = dash, count = 2;
        break;
    case psDot:
        lengths = dot, count = 2;
        break;
    case psDashDot:
        lengths = dashDot, count = 4;
        break;
    case psDashDotDot:
        lengths = dashDotDot, count = 6;
        break;
    default:
        break;
    }
    double scaled[6];
    for (int i = 0; i < count; ++i)
        scaled[i] = lengths[i] * width;
    cairo_set_dash(cr, scaled, count, 0);
}

// Where a pen of width `w` centres a line through the pixel at `p`: the band it covers starts
// (w - 1) / 2 pixels before the pixel, so that its edges fall between pixels.
double PenCentre(int p, int w) { return p - (w - 1) / 2 + w / 2.0; }

// A surface over `pixels` (no copy), or, to leave out a colour, an alpha copy without it.
cairo_surface_t* SourceSurface(const TPixelBuffer& pixels, TColor transparent) {
    if (transparent == clNone)
        return cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.Data.data())),
            CAIRO_FORMAT_RGB24, pixels.Width, pixels.Height, pixels.Width * 4);
    cairo_surface_t* copy =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.Width, pixels.Height);
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(copy));
    const int stride = cairo_image_surface_get_stride(copy) / 4;
    const uint32_t skipped = PixelOf(transparent);
    for (int y = 0; y < pixels.Height; ++y)
        for (int x = 0; x < pixels.Width; ++x) {
            const uint32_t p = pixels.At(x, y);
            data[y * stride + x] = p == skipped ? 0 : 0xFF000000u | p;
        }
    cairo_surface_mark_dirty(copy);
    return copy;
}
// A row of `in` onto `out`, but for its `skipped` pixels; each written whether kept or not, so
// that the loop runs on whole vectors. The rows lie in different bitmaps.
void CopyKept(uint32_t* __restrict out, const uint32_t* __restrict in, int width,
              uint32_t skipped) {
    for (int x = 0; x < width; ++x) {
        const uint32_t p = in[x] & 0xFFFFFF;
        out[x] = p == skipped ? out[x] : 0xFF000000u | p;
    }
}

// Draws `src` of `from` stretched into `dest`, each pixel the nearest source pixel's.
void Composite(cairo_t* cr, const TRect& dest, cairo_surface_t* from, const TRect& src) {
    cairo_translate(cr, dest.Left, dest.Top);
    cairo_scale(cr, static_cast<double>(dest.Width()) / src.Width(),
                static_cast<double>(dest.Height()) / src.Height());
    cairo_set_source_surface(cr, from, -src.Left, -src.Top);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, src.Width(), src.Height());
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0); // lets go of the source before it may be destroyed
}
} // namespace

void SetSourceColor(cairo_t* cr, TColor color) {
    const TColor rgb = ColorToRGB(color);
    cairo_set_source_rgb(cr, GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0,
                         GetBValue(rgb) / 255.0);
}

void TCanvas::TContext::Release() {
    Layouts.Clear();
    if (Pango) g_object_unref(Pango);
    if (Cairo) cairo_destroy(Cairo);
    if (Surface) cairo_surface_destroy(Surface);
    Pango = nullptr;
    PangoScale = 0;
    Cairo = nullptr;
    Surface = nullptr;
    Data = nullptr;
}

const TClassInfo& TCanvas::StaticClass() {
    static const TClassInfo info = TClassBuilder<TCanvas>("TCanvas").Build();
    return info;
}

TCanvas::TCanvas(TBitmap* surface) : FSurface(surface) {}
TCanvas::~TCanvas() = default;

void TCanvas::SetScale(int scale) { FScale = std::clamp(scale, 1, 4); }

void TCanvas::SetViewport(TPoint origin, const TRect& clip) {
    FOrigin = origin;
    FClip = clip;
}

void TCanvas::ResetViewport() { SetViewport({}, Rect(0, 0, 1 << 20, 1 << 20)); }

TRect TCanvas::VisibleClip() const {
    if (!FSurface) return {};
    // The bitmap's logical size, divided out only where the clip passes it: a paint pass clips
    // inside it, and asks this of every step it draws.
    const auto edge = [this](int clip, int pixels) {
        return int64_t{clip} * FScale <= pixels ? clip : pixels / FScale;
    };
    return IntersectRect(FClip, Rect(0, 0, edge(FClip.Right, FSurface->Width()),
                                     edge(FClip.Bottom, FSurface->Height())));
}

TRect TCanvas::ClipRect() const {
    const TRect c = VisibleClip();
    if (c.IsEmpty()) return {};
    return Rect(c.Left - FOrigin.X, c.Top - FOrigin.Y, c.Right - FOrigin.X, c.Bottom - FOrigin.Y);
}

TCanvas::TContext* TCanvas::Context() const {
    if (!FSurface || FSurface->Empty()) return nullptr;
    if (!FContext) FContext = std::make_unique<TContext>();
    TContext& c = *FContext;
    TPixelBuffer& pixels = FSurface->FPixels;
    if (c.Data != pixels.Data.data() || c.Width != pixels.Width || c.Height != pixels.Height) {
        c.Release();
        c.Surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(pixels.Data.data()), CAIRO_FORMAT_RGB24, pixels.Width,
            pixels.Height, pixels.Width * 4);
        c.Cairo = cairo_create(c.Surface);
        c.Data = pixels.Data.data();
        c.Width = pixels.Width;
        c.Height = pixels.Height;
    }
    return &c;
}

TCanvas::TContext* TCanvas::Begin() const {
    TContext* c = Context();
    if (!c) return nullptr;
    cairo_surface_mark_dirty(c->Surface);
    cairo_t* cr = c->Cairo;
    cairo_new_path(cr);
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    const TRect clip = VisibleClip();
    cairo_rectangle(cr, clip.Left * FScale, clip.Top * FScale, clip.Width() * FScale,
                    clip.Height() * FScale);
    cairo_clip(cr);
    cairo_scale(cr, FScale, FScale);
    cairo_translate(cr, FOrigin.X, FOrigin.Y);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    return c;
}

void TCanvas::End() {
    cairo_surface_flush(FContext->Surface);
    if (FSurface) FSurface->PixelsChanged();
}

bool TCanvas::Reaches(const TRect& r) const {
    const TRect placed =
        Rect(r.Left + FOrigin.X, r.Top + FOrigin.Y, r.Right + FOrigin.X, r.Bottom + FOrigin.Y);
    return !IntersectRect(VisibleClip(), placed).IsEmpty();
}

void TCanvas::FillRect(const TRect& rect) {
    if (FBrush->Style() == bsClear || !Reaches(rect)) return;
    if (FBrush->Style() == bsSolid) return FillSolid(rect);
    TContext* c = Begin();
    if (!c) return;
    FillArea(c->Cairo, rect, FBrush->Color(), FBrush->Style());
    End();
}

// The pixels Cairo would set, without antialiasing, for a solid fill: written directly, as a
// picture's blank is filled before every tool is painted into it.
void TCanvas::FillSolid(TRect rect) {
    if (!FSurface || FSurface->Empty()) return;
    OffsetRect(rect, FOrigin.X, FOrigin.Y);
    const TRect area = IntersectRect(rect, VisibleClip());
    if (area.IsEmpty()) return;
    const uint32_t pixel = PixelOf(FBrush->Color());
    TPixelBuffer& pixels = FSurface->FPixels;
    const int left = area.Left * FScale, right = area.Right * FScale;
    const int top = area.Top * FScale, bottom = area.Bottom * FScale;
    if (left == 0 && right == pixels.Width) {
        // Whole rows lie end to end: one run fills them (a blank picture, a cleared buffer).
        uint32_t* first = &pixels.At(0, top);
        std::fill(first, first + static_cast<ptrdiff_t>(bottom - top) * pixels.Width, pixel);
    } else {
        for (int y = top; y < bottom; ++y) {
            uint32_t* row = &pixels.At(0, y);
            std::fill(row + left, row + right, pixel);
        }
    }
    FSurface->PixelsChanged();
}

// Each device pixel is its source pixel's, or stays as it is where that one is transparent:
// what Cairo's nearest sampling of the masked copy writes, written directly, as a glyph is
// drawn on every repaint of its button.
bool TCanvas::CopyUnstretched(const TRect& dest, const TPixelBuffer& pixels, const TRect& src,
                              TColor transparent) {
    if (dest.Width() != src.Width() || dest.Height() != src.Height()) return false;
    const TRect from = IntersectRect(src, Rect(0, 0, pixels.Width, pixels.Height));
    // From a source pixel to where it lands on the bitmap, in logical pixels.
    const TPoint shift{dest.Left - src.Left + FOrigin.X, dest.Top - src.Top + FOrigin.Y};
    const TRect area = IntersectRect(
        Rect(from.Left + shift.X, from.Top + shift.Y, from.Right + shift.X, from.Bottom + shift.Y),
        VisibleClip());
    if (area.IsEmpty()) return true;
    const uint32_t skipped = PixelOf(transparent);
    TPixelBuffer& target = FSurface->FPixels;
    const int scale = FScale;
    const int width = area.Width();
    auto source = [&](int y) {
        return &pixels.Data[static_cast<size_t>(y - shift.Y) * static_cast<size_t>(pixels.Width) +
                            static_cast<size_t>(area.Left - shift.X)];
    };
    if (scale == 1) {
        for (int y = area.Top; y < area.Bottom; ++y)
            CopyKept(&target.At(area.Left, y), source(y), width, skipped);
    } else {
        for (int y = area.Top * scale; y < area.Bottom * scale; ++y) {
            uint32_t* out = &target.At(area.Left * scale, y);
            const uint32_t* in = source(y / scale);
            for (int x = 0; x < width; ++x, out += scale)
                if (const uint32_t p = in[x] & 0xFFFFFF; p != skipped)
                    std::fill_n(out, scale, 0xFF000000u | p);
        }
    }
    FSurface->PixelsChanged();
    return true;
}

void TCanvas::FrameRect(const TRect& r) {
    if (r.IsEmpty() || !Reaches(r)) return;
    TContext* c = Begin();
    if (!c) return;
    cairo_rectangle(c->Cairo, r.Left, r.Top, r.Width(), r.Height());
    cairo_rectangle(c->Cairo, r.Left + 1, r.Top + 1, r.Width() - 2, r.Height() - 2);
    cairo_set_fill_rule(c->Cairo, CAIRO_FILL_RULE_EVEN_ODD);
    FillPath(c->Cairo, FBrush->Color(), bsSolid);
    End();
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    TContext* c = Begin();
    if (!c) return;
    cairo_t* cr = c->Cairo;
    if (FPen->Style() == psClear) {
        // Without an outline the fill ends one pixel short of the right and bottom edges.
        FillArea(cr, Rect(left, top, right - 1, bottom - 1), FBrush->Color(), FBrush->Style());
        return End();
    }
    const int w = FPen->Width();
    FillArea(cr, Rect(left + w, top + w, right - w, bottom - w), FBrush->Color(), FBrush->Style());
    if (FPen->Style() == psSolid) {
        // The outline is the rectangle less its inside: w pixels wide, all inside the bounds.
        cairo_rectangle(cr, left, top, right - left, bottom - top);
        if (right - left > 2 * w && bottom - top > 2 * w)
            cairo_rectangle(cr, left + w, top + w, right - left - 2 * w, bottom - top - 2 * w);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        FillPath(cr, FPen->Color(), bsSolid);
    } else {
        cairo_rectangle(cr, left + w / 2.0, top + w / 2.0, right - left - w, bottom - top - w);
        SetPenDash(cr, FPen->Style(), w);
        cairo_set_line_width(cr, w);
        SetSourceColor(cr, FPen->Color());
        cairo_stroke(cr);
    }
    End();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    TContext* c = Begin();
    if (!c || right - left < 1 || bottom - top < 1) return;
    cairo_t* cr = c->Cairo;
    const bool outline = FPen->Style() != psClear;
    const double inset = outline ? FPen->Width() / 2.0 : 0;
    const double rx = (right - left) / 2.0 - inset, ry = (bottom - top) / 2.0 - inset;
    if (rx <= 0 || ry <= 0) return End();
    cairo_save(cr);
    cairo_translate(cr, (left + right) / 2.0, (top + bottom) / 2.0);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    FillPath(cr, FBrush->Color(), FBrush->Style());
    if (outline) {
        cairo_append_path(cr, path);
        SetPenDash(cr, FPen->Style(), FPen->Width());
        cairo_set_line_width(cr, FPen->Width());
        SetSourceColor(cr, FPen->Color());
        cairo_stroke(cr);
    }
    cairo_path_destroy(path);
    End();
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    TContext* c = Begin();
    if (!c || points.size() < 2) return;
    cairo_t* cr = c->Cairo;
    const int w = FPen->Width();
    for (const TPoint& p : points)
        cairo_line_to(cr, PenCentre(p.X, w), PenCentre(p.Y, w));
    cairo_close_path(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillPath(cr, FBrush->Color(), FBrush->Style());
    if (FPen->Style() != psClear) {
        cairo_append_path(cr, path);
        SetPenDash(cr, FPen->Style(), w);
        cairo_set_line_width(cr, w);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        SetSourceColor(cr, FPen->Color());
        cairo_stroke(cr);
    }
    cairo_path_destroy(path);
    End();
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
    if (points.empty()) return;
    const TPoint pen = FPenPos;
    MoveTo(points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].X, points[i].Y);
    FPenPos = pen;
}

void TCanvas::LineTo(int x, int y) {
    const TPoint from = std::exchange(FPenPos, Point(x, y));
    if (FPen->Style() == psClear || from == FPenPos) return;
    TContext* c = Begin();
    if (!c) return;
    cairo_t* cr = c->Cairo;
    // The line runs from the first pixel's centre to the centre of the pixel before the end
    // point, with square caps: each end covers its own pixel and no more.
    const int w = FPen->Width();
    const int dx = x - from.X, dy = y - from.Y, steps = std::max(std::abs(dx), std::abs(dy));
    const double endX = x - static_cast<double>(dx) / steps,
                 endY = y - static_cast<double>(dy) / steps;
    cairo_move_to(cr, PenCentre(from.X, w), PenCentre(from.Y, w));
    if (steps == 1) {
        // One pixel: a square of the pen's width.
        cairo_new_path(cr);
        const double half = w / 2.0;
        cairo_rectangle(cr, PenCentre(from.X, w) - half, PenCentre(from.Y, w) - half, w, w);
        SetSourceColor(cr, FPen->Color());
        cairo_fill(cr);
        return End();
    }
    cairo_line_to(cr, endX - from.X + PenCentre(from.X, w), endY - from.Y + PenCentre(from.Y, w));
    SetPenDash(cr, FPen->Style(), w);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    SetSourceColor(cr, FPen->Color());
    cairo_stroke(cr);
    End();
}

void TCanvas::DrawFocusRect(const TRect& r) {
    TContext* c = Begin();
    if (!c || r.IsEmpty()) return;
    cairo_t* cr = c->Cairo;
    // Every other pixel of the outline inverted, in a checker tile that follows the device.
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 2);
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(tile));
    const int stride = cairo_image_surface_get_stride(tile) / 4;
    data[0] = data[stride + 1] = 0xFFFFFFFFu;
    data[1] = data[stride] = 0;
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cr, &userToDevice);
    cairo_pattern_set_matrix(pattern, &userToDevice);
    cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
    if (r.Width() > 2 && r.Height() > 2)
        cairo_rectangle(cr, r.Left + 1, r.Top + 1, r.Width() - 2, r.Height() - 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    End();
}

TColor TCanvas::Pixels(int x, int y) const {
    return FSurface ? FSurface->Pixel((x + FOrigin.X) * FScale, (y + FOrigin.Y) * FScale) : clNone;
}

void TCanvas::SetPixels(int x, int y, TColor color) {
    const TPoint p{x + FOrigin.X, y + FOrigin.Y};
    if (!FSurface || !VisibleClip().Contains(p)) return;
    // One logical pixel is a block of device pixels, written directly: tool pictures set
    // hundreds of them one by one.
    const uint32_t pixel = PixelOf(color);
    for (int dy = 0; dy < FScale; ++dy)
        for (int dx = 0; dx < FScale; ++dx)
            FSurface->FPixels.At(p.X * FScale + dx, p.Y * FScale + dy) = pixel;
    FSurface->PixelsChanged();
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

bool TCanvas::Copies(const TRect& dest, const TPixelBuffer& pixels, const TRect& src) const {
    return !dest.IsEmpty() && !src.IsEmpty() && pixels.Width > 0 && pixels.Height > 0 &&
           Reaches(dest);
}

void TCanvas::DrawPixels(const TRect& dest, const TPixelBuffer& pixels, const TRect& src,
                         TColor transparent) {
    if (!Copies(dest, pixels, src)) return;
    // Copying within one bitmap reads from a copy, so overlapping areas stay intact.
    const bool self = FSurface && &pixels == &FSurface->FPixels;
    const TPixelBuffer copy = self ? pixels : TPixelBuffer{};
    cairo_surface_t* from = SourceSurface(self ? copy : pixels, transparent);
    if (TContext* c = Begin()) {
        Composite(c->Cairo, dest, from, src);
        End();
    }
    cairo_surface_destroy(from);
}

void TCanvas::DrawBitmap(const TRect& dest, const TBitmap& bitmap, const TRect& src,
                         TColor transparent) {
    if (transparent == clNone || &bitmap == FSurface)
        return DrawPixels(dest, bitmap.FPixels, src, transparent);
    if (!Copies(dest, bitmap.FPixels, src) ||
        CopyUnstretched(dest, bitmap.FPixels, src, transparent))
        return;
    if (!bitmap.FMasked || bitmap.FMasked->Transparent != transparent)
        bitmap.FMasked = std::make_unique<TBitmap::TMasked>(
            transparent, SourceSurface(bitmap.FPixels, transparent));
    if (TContext* c = Begin()) {
        Composite(c->Cairo, dest, bitmap.FMasked->Surface, src);
        End();
    }
}

} // namespace vcl
