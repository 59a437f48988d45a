// Text on a canvas through Pango, fonts found by fontconfig.
#include "CanvasContext.h"

#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

// The face every picture is made with when the font asked for is not installed: the install
// script installs it, so that pictures are the same on every machine.
constexpr const char* FallbackFamily = "Liberation Sans";

cairo_font_options_t* FontOptions() {
    static cairo_font_options_t* options = [] {
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
        return o;
    }();
    return options;
}

PangoFontMap* FontMap() {
    static PangoFontMap* map = pango_cairo_font_map_new();
    return map;
}

PangoContext* NewContext() {
    PangoContext* context = pango_font_map_create_context(FontMap());
    pango_cairo_context_set_font_options(context, FontOptions());
    pango_cairo_context_set_resolution(context, 96);
    return context;
}

// Measures at one logical pixel per pixel, so layouts do not depend on a canvas's scale.
PangoContext* MeasuringContext() {
    static PangoContext* context = NewContext();
    return context;
}

// The font's family (then the fallback), size and style.
PangoFontDescription* Describe(const TFont& font) {
    PangoFontDescription* d = pango_font_description_new();
    const std::string families = font.Name() + "," + FallbackFamily;
    pango_font_description_set_family(d, families.c_str());
    // A negative height is the character height; a positive one the cell, which is about a
    // fifth taller.
    const double pixels = font.Height() < 0 ? -font.Height() : std::max(1.0, font.Height() / 1.2);
    pango_font_description_set_absolute_size(d, pixels * PANGO_SCALE);
    const TFontStyles style = font.Style();
    pango_font_description_set_weight(d, style.Contains(fsBold) ? PANGO_WEIGHT_BOLD
                                                                : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, style.Contains(fsItalic) ? PANGO_STYLE_ITALIC
                                                                 : PANGO_STYLE_NORMAL);
    return d;
}

// A caption without its accelerator marks, and the byte offset of the accelerator or -1.
std::string StripAccelerator(const std::string& text, int& accelerator) {
    std::string plain;
    accelerator = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && accelerator < 0) accelerator = static_cast<int>(plain.size());
        }
        plain += text[i];
    }
    return plain;
}

// A layout of `text` in the font; the caller unrefs it.
PangoLayout* Layout(PangoContext* context, const TFont& font, const std::string& text,
                    int accelerator = -1) {
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* d = Describe(font);
    pango_layout_set_font_description(layout, d);
    pango_font_description_free(d);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    PangoAttrList* attributes = pango_attr_list_new();
    const TFontStyles style = font.Style();
    auto add = [&](PangoAttribute* a, int start, int end) {
        a->start_index = static_cast<guint>(start);
        a->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attributes, a);
    };
    if (style.Contains(fsUnderline))
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), 0, static_cast<int>(text.size()));
    if (style.Contains(fsStrikeOut))
        add(pango_attr_strikethrough_new(TRUE), 0, static_cast<int>(text.size()));
    if (accelerator >= 0) {
        const char* at = text.c_str() + accelerator;
        const int end = static_cast<int>(g_utf8_next_char(at) - text.c_str());
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), accelerator, end);
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    return layout;
}

TPoint LayoutSize(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return {PANGO_PIXELS_CEIL(logical.width), PANGO_PIXELS_CEIL(logical.height)};
}

} // namespace

TPoint TCanvas::TextExtent(const std::string& text) const {
    PangoLayout* layout = Layout(MeasuringContext(), *FFont, text);
    const TPoint size = LayoutSize(layout);
    g_object_unref(layout);
    return size;
}

int TCanvas::TextWidth(const std::string& text) const { return TextExtent(text).X; }
int TCanvas::TextHeight(const std::string& text) const { return TextExtent(text).Y; }

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const TPoint size = TextExtent(text);
    TextRect(Bounds(x, y, size.X, size.Y), x, y, text);
    FPenPos = {x + size.X, y};
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const std::string& text) {
    if (!Reaches(rect)) return;
    TContext* c = Begin();
    if (!c || rect.IsEmpty()) return;
    cairo_t* cr = c->Cairo;
    cairo_rectangle(cr, rect.Left, rect.Top, rect.Width(), rect.Height());
    cairo_clip(cr);
    if (FBrush->Style() != bsClear) {
        cairo_rectangle(cr, rect.Left, rect.Top, rect.Width(), rect.Height());
        SetSourceColor(cr, FBrush->Color());
        cairo_fill(cr);
    }
    if (!c->Pango) c->Pango = NewContext();
    pango_cairo_update_context(cr, c->Pango);
    PangoLayout* layout = Layout(c->Pango, *FFont, text);
    SetSourceColor(cr, FFont->Color());
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    End();
}

void TCanvas::TextRect(TRect& rect, const std::string& text, TTextFormat format) {
    int accelerator = -1;
    const std::string shown =
        format.Contains(tfNoPrefix) ? text : StripAccelerator(text, accelerator);
    auto arrange = [&](PangoLayout* layout) {
        // Line breaks in the text break lines unless the text is a single line.
        const bool single = format.Contains(tfSingleLine);
        const bool wrap = !single && format.Contains(tfWordBreak);
        if (wrap || format.Contains(tfEndEllipsis))
            pango_layout_set_width(layout, std::max(rect.Width(), 0) * PANGO_SCALE);
        if (wrap) pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        if (format.Contains(tfEndEllipsis)) pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        if (single) pango_layout_set_single_paragraph_mode(layout, TRUE);
        pango_layout_set_alignment(layout, format.Contains(tfCenter)  ? PANGO_ALIGN_CENTER
                                           : format.Contains(tfRight) ? PANGO_ALIGN_RIGHT
                                                                      : PANGO_ALIGN_LEFT);
    };
    if (format.Contains(tfCalcRect)) {
        PangoLayout* layout = Layout(MeasuringContext(), *FFont, shown, accelerator);
        arrange(layout);
        const TPoint size = LayoutSize(layout);
        g_object_unref(layout);
        rect.Right = rect.Left + size.X;
        rect.Bottom = rect.Top + size.Y;
        return;
    }
    if (!format.Contains(tfNoClip) && !Reaches(rect)) return;
    TContext* c = Begin();
    if (!c || rect.IsEmpty()) return;
    cairo_t* cr = c->Cairo;
    if (!format.Contains(tfNoClip)) {
        cairo_rectangle(cr, rect.Left, rect.Top, rect.Width(), rect.Height());
        cairo_clip(cr);
    }
    if (!c->Pango) c->Pango = NewContext();
    pango_cairo_update_context(cr, c->Pango);
    PangoLayout* layout = Layout(c->Pango, *FFont, shown, accelerator);
    arrange(layout);
    const TPoint size = LayoutSize(layout);
    int top = rect.Top;
    if (format.Contains(tfVerticalCenter)) top += (rect.Height() - size.Y) / 2;
    if (format.Contains(tfBottom)) top = rect.Bottom - size.Y;
    // Without a width Pango aligns within the text's own extent: place the line by hand.
    int left = rect.Left;
    if (pango_layout_get_width(layout) < 0) {
        if (format.Contains(tfCenter)) left += (rect.Width() - size.X) / 2;
        if (format.Contains(tfRight)) left = rect.Right - size.X;
    }
    SetSourceColor(cr, FFont->Color());
    cairo_move_to(cr, left, top);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    End();
}

} // namespace vcl
