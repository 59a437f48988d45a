#include "TextMasks.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

// The coverage of a layout's glyphs at one scale, for the layout as last laid out.
struct TTextMask {
    cairo_surface_t* Surface = nullptr; // A8; nullptr: no ink
    int Left = 0, Top = 0; // of the surface, from the layout's origin, in device pixels
    int Scale = 0;
    guint Serial = 0; // the layout's, which a new context (another scale) changes

    TTextMask() = default;
    TTextMask(const TTextMask&) = delete;
    TTextMask& operator=(const TTextMask&) = delete;
    ~TTextMask() {
        if (Surface) cairo_surface_destroy(Surface);
    }
};

constexpr const char* MaskKey = "vcl-text-mask";

void DestroyMask(gpointer mask) { delete static_cast<TTextMask*>(mask); }

TTextMask* NewMask(PangoLayout* layout, int scale) {
    auto* mask = new TTextMask;
    mask->Scale = scale;
    mask->Serial = pango_layout_get_serial(layout);
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) return mask;
    // The ink box in device pixels, a pixel wider each way for antialiased edges.
    auto device = [scale](int units) { return static_cast<double>(units) * scale / PANGO_SCALE; };
    mask->Left = static_cast<int>(std::floor(device(ink.x))) - 1;
    mask->Top = static_cast<int>(std::floor(device(ink.y))) - 1;
    const int right = static_cast<int>(std::ceil(device(ink.x + ink.width))) + 1;
    const int bottom = static_cast<int>(std::ceil(device(ink.y + ink.height))) + 1;
    mask->Surface =
        cairo_image_surface_create(CAIRO_FORMAT_A8, right - mask->Left, bottom - mask->Top);
    cairo_t* cr = cairo_create(mask->Surface);
    cairo_translate(cr, -mask->Left, -mask->Top);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout);
    cairo_destroy(cr);
    cairo_surface_flush(mask->Surface);
    return mask;
}

// x * a / 255, rounded as Cairo's compositing rounds it.
uint32_t Multiply(uint32_t x, uint32_t a) {
    const uint32_t t = x * a + 0x80;
    return ((t >> 8) + t) >> 8;
}

// `color` over `d` through coverage `m`, channel by channel, the sum saturated.
uint32_t Blend(uint32_t color, uint32_t d, uint32_t m) {
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t sum =
            Multiply((color >> shift) & 0xFF, m) + Multiply((d >> shift) & 0xFF, 255 - m);
        out |= std::min<uint32_t>(sum, 255) << shift;
    }
    return out;
}

} // namespace

void ShowKeptLayout(TPixelBuffer& pixels, const TRect& clip, TPoint at, PangoLayout* layout,
                    int scale, uint32_t color) {
    auto* mask = static_cast<TTextMask*>(g_object_get_data(G_OBJECT(layout), MaskKey));
    if (!mask || mask->Scale != scale || mask->Serial != pango_layout_get_serial(layout)) {
        mask = NewMask(layout, scale);
        g_object_set_data_full(G_OBJECT(layout), MaskKey, mask, DestroyMask);
    }
    if (!mask->Surface) return;
    const int left = at.X + mask->Left, top = at.Y + mask->Top;
    const TRect area = IntersectRect(IntersectRect(clip, Rect(0, 0, pixels.Width, pixels.Height)),
                                     Bounds(left, top, cairo_image_surface_get_width(mask->Surface),
                                            cairo_image_surface_get_height(mask->Surface)));
    if (area.IsEmpty()) return;
    const unsigned char* coverage = cairo_image_surface_get_data(mask->Surface);
    const int stride = cairo_image_surface_get_stride(mask->Surface);
    const uint32_t ink = 0xFF000000u | color;
    for (int y = area.Top; y < area.Bottom; ++y) {
        const unsigned char* row = coverage + static_cast<ptrdiff_t>(y - top) * stride - left;
        uint32_t* out = &pixels.At(0, y);
        for (int x = area.Left; x < area.Right; ++x) {
            const uint32_t m = row[x];
            if (m == 255)
                out[x] = ink;
            else if (m != 0)
                out[x] = Blend(color, out[x], m);
        }
    }
}

} // namespace vcl
