// Text on a canvas through Pango, fonts found by fontconfig.
#include "CanvasContext.h"
#include "TextMasks.h"

#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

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

// Layouts made on the measuring context, kept as long as it (forms may measure text after the
// statics are gone).
TTextLayouts& MeasuredLayouts() {
    static TTextLayouts* layouts = new TTextLayouts;
    return *layouts;
}

// How `format` places a text in `rect`.
TTextArrangement Arrangement(const TRect& rect, TTextFormat format) {
    TTextArrangement a;
    // Line breaks in the text break lines unless the text is a single line.
    a.SingleParagraph = format.Contains(tfSingleLine);
    a.Wrap = !a.SingleParagraph && format.Contains(tfWordBreak);
    a.Ellipsize = format.Contains(tfEndEllipsis);
    if (a.Wrap || a.Ellipsize) a.Width = std::max(rect.Width(), 0) * PANGO_SCALE;
    a.Alignment = format.Contains(tfCenter)  ? PANGO_ALIGN_CENTER
                  : format.Contains(tfRight) ? PANGO_ALIGN_RIGHT
                                             : PANGO_ALIGN_LEFT;
    return a;
}

TPoint LayoutSize(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return {PANGO_PIXELS_CEIL(logical.width), PANGO_PIXELS_CEIL(logical.height)};
}

} // namespace

// Setting it up marks every layout made on
// it as changed, so it is set up again only when the scale changes: where a control lies on
// the canvas does not change how its text is laid out.
PangoContext* TCanvas::TContext::TextContext(int scale) {
    if (!Pango) Pango = NewContext();
    if (PangoScale != scale) {
        cairo_save(Cairo);
        cairo_identity_matrix(Cairo);
        cairo_scale(Cairo, scale, scale);
        pango_cairo_update_context(Cairo, Pango);
        cairo_restore(Cairo);
        PangoScale = scale;
    }
    return Pango;
}

TPoint TCanvas::TextExtent(const std::string& text) const {
    PangoLayout* layout = MeasuredLayouts().Get(MeasuringContext(), *FFont, text);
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
    PangoContext* pango = c->TextContext(FScale);
    PangoLayout* layout = c->Layouts.Get(pango, *FFont, text);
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
    const TTextArrangement arrangement = Arrangement(rect, format);
    if (format.Contains(tfCalcRect)) {
        PangoLayout* layout =
            MeasuredLayouts().Get(MeasuringContext(), *FFont, shown, accelerator, arrangement);
        const TPoint size = LayoutSize(layout);
        g_object_unref(layout);
        rect.Right = rect.Left + size.X;
        rect.Bottom = rect.Top + size.Y;
        return;
    }
    if (!format.Contains(tfNoClip) && !Reaches(rect)) return;
    // Lines under or through the text are drawn with it by Cairo; a text without them is
    // blended in directly and needs none of Cairo's drawing state.
    const bool lines = accelerator >= 0 || FFont->Style().Contains(fsUnderline) ||
                       FFont->Style().Contains(fsStrikeOut);
    TContext* c = lines ? Begin() : Context();
    if (!c || rect.IsEmpty()) return;
    TRect clip = VisibleClip();
    if (!format.Contains(tfNoClip))
        clip = IntersectRect(clip, Rect(rect.Left + FOrigin.X, rect.Top + FOrigin.Y,
                                        rect.Right + FOrigin.X, rect.Bottom + FOrigin.Y));
    PangoContext* pango = c->TextContext(FScale);
    PangoLayout* layout = c->Layouts.Get(pango, *FFont, shown, accelerator, arrangement);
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
    if (lines) {
        cairo_t* cr = c->Cairo;
        if (!format.Contains(tfNoClip)) {
            cairo_rectangle(cr, rect.Left, rect.Top, rect.Width(), rect.Height());
            cairo_clip(cr);
        }
        SetSourceColor(cr, FFont->Color());
        cairo_move_to(cr, left, top);
        pango_cairo_show_layout(cr, layout);
        End();
    } else {
        ShowKeptLayout(FSurface->FPixels, ScaleRect(clip, FScale),
                       {(FOrigin.X + left) * FScale, (FOrigin.Y + top) * FScale}, layout, FScale,
                       PixelOf(FFont->Color()));
        FSurface->PixelsChanged();
    }
    g_object_unref(layout);
}

} // namespace vcl
