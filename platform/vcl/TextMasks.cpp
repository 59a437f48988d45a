#include "TextMasks.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vcl {

namespace {

// The coverage of a layout's glyphs at one scale, for the layout as last laid out.
struct TTextMask {
    cairo_surface_t* Surface = nullptr; // A8; nullptr: no ink
    int Left = 0, Top = 0; // of the surface, from the layout's origin, in device pixels
    int Scale = 0;
    guint Serial = 0; // the layout's, which a new context (another scale) changes
    // The ink and the one-colour ground it was last shown over, and, once shown so again, the
    // whole mask's pixels over that ground, copied from then on (a status line's text on every
    // repaint of its box): blending it is the costly part.
    uint32_t Ink = 0, Ground = 0;
    std::vector<uint32_t> Shown;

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

// The three colour channels of a pixel word in 16-bit lanes of their own (blue, red, green from
// the lowest), so that one multiplication weighs all three.
constexpr uint64_t Lanes = 0x0000'00FF'00FF'00FFu;
uint64_t Spread(uint32_t p) { return (p & 0x00FF00FFu) | (uint64_t{p & 0xFF00u} << 24); }
uint32_t Gather(uint64_t lanes) {
    return static_cast<uint32_t>((lanes & 0x00FF00FFu) | ((lanes >> 24) & 0xFF00u));
}

// Each lane x * a / 255, rounded as Cairo's compositing rounds it, ((t >> 8) + t) >> 8 with
// t = x * a + 0x80: t stays under 2^16, so no lane carries into the next.
uint64_t Multiply(uint64_t lanes, uint32_t a) {
    const uint64_t t = lanes * a + 0x0000'0080'0080'0080u;
    return ((((t >> 8) & Lanes) + t) >> 8) & Lanes;
}

// `ink` over `d` through coverage `m`, channel by channel (`spread`: the ink's channels). The
// rounded products grow with x, so a channel's sum is at most 255's: m + (255 - m).
uint32_t Show(uint32_t ink, uint64_t spread, uint32_t d, uint32_t m) {
    if (m == 255) return ink;
    if (m == 0) return d;
    return 0xFF000000u | Gather(Multiply(spread, m) + Multiply(Spread(d), 255 - m));
}

// Whether every pixel of `area` is the word `ground`.
bool OfOneColour(TPixelBuffer& pixels, const TRect& area, uint32_t ground) {
    for (int y = area.Top; y < area.Bottom; ++y) {
        const uint32_t* row = &pixels.At(area.Left, y);
        uint32_t differs = 0; // over the whole row, so that the loop runs on whole vectors
        for (int x = 0; x < area.Width(); ++x)
            differs |= row[x] ^ ground;
        if (differs != 0) return false;
    }
    return true;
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
    const int width = cairo_image_surface_get_width(mask->Surface);
    const int height = cairo_image_surface_get_height(mask->Surface);
    const TRect area = IntersectRect(IntersectRect(clip, Rect(0, 0, pixels.Width, pixels.Height)),
                                     Bounds(left, top, width, height));
    if (area.IsEmpty()) return;
    const unsigned char* coverage = cairo_image_surface_get_data(mask->Surface);
    const int stride = cairo_image_surface_get_stride(mask->Surface);
    const uint32_t ink = 0xFF000000u | color;
    const uint64_t spread = Spread(color);
    const uint32_t ground = pixels.At(area.Left, area.Top);
    const bool oneColour = OfOneColour(pixels, area, ground);
    if (oneColour && mask->Ink == ink && mask->Ground == ground) {
        if (mask->Shown.empty()) {
            mask->Shown.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    mask->Shown[static_cast<size_t>(y * width + x)] =
                        Show(ink, spread, ground, coverage[y * stride + x]);
        }
        for (int y = area.Top; y < area.Bottom; ++y)
            std::memcpy(&pixels.At(area.Left, y),
                        &mask->Shown[static_cast<size_t>((y - top) * width + area.Left - left)],
                        static_cast<size_t>(area.Width()) * sizeof(uint32_t));
        return;
    }
    if (oneColour) {
        mask->Ink = ink;
        mask->Ground = ground;
        mask->Shown.clear();
    }
    for (int y = area.Top; y < area.Bottom; ++y) {
        const unsigned char* row = coverage + static_cast<ptrdiff_t>(y - top) * stride - left;
        uint32_t* out = &pixels.At(0, y);
        for (int x = area.Left; x < area.Right; ++x)
            out[x] = Show(ink, spread, out[x], row[x]);
    }
}

} // namespace vcl
