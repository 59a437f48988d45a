#include "TextMasks.h"

#include <pango/pangocairo.h>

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

} // namespace

void ShowKeptLayout(cairo_t* cr, PangoLayout* layout, int scale) {
    auto* mask = static_cast<TTextMask*>(g_object_get_data(G_OBJECT(layout), MaskKey));
    if (!mask || mask->Scale != scale || mask->Serial != pango_layout_get_serial(layout)) {
        mask = NewMask(layout, scale);
        g_object_set_data_full(G_OBJECT(layout), MaskKey, mask, DestroyMask);
    }
    if (!mask->Surface) return;
    double x = 0, y = 0;
    cairo_get_current_point(cr, &x, &y);
    cairo_user_to_device(cr, &x, &y);
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, mask->Surface, std::lround(x) + mask->Left, std::lround(y) + mask->Top);
}

} // namespace vcl
