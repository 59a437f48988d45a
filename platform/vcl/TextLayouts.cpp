#include "TextLayouts.h"

#include <algorithm>
#include <string_view>

namespace vcl {

namespace {

// The face every picture is made with when the font asked for is not installed: the install
// script installs it, so that pictures are the same on every machine.
constexpr const char* FallbackFamily = "Liberation Sans";

// Taller fonts are drawn at this height. The font stack takes sizes below 65,536 device pixels
// (four times this, at the largest scale, is far below); past that the font fails, texts drawn
// after it come out blank, and Cairo keeps memory for each such font.
constexpr double MaxFontPixels = 4096;

// The font's family (then the fallback), size and style.
PangoFontDescription* Describe(const TFont& font) {
    PangoFontDescription* d = pango_font_description_new();
    const std::string families = font.Name() + "," + FallbackFamily;
    pango_font_description_set_family(d, families.c_str());
    // A negative height is the character height; a positive one the cell, which is about a
    // fifth taller.
    const double height = font.Height();
    const double pixels = height < 0 ? -height : std::max(1.0, height / 1.2);
    pango_font_description_set_absolute_size(d, std::min(pixels, MaxFontPixels) * PANGO_SCALE);
    const TFontStyles style = font.Style();
    pango_font_description_set_weight(d, style.Contains(fsBold) ? PANGO_WEIGHT_BOLD
                                                                : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, style.Contains(fsItalic) ? PANGO_STYLE_ITALIC
                                                                 : PANGO_STYLE_NORMAL);
    return d;
}

// The text as Pango takes it, UTF-8: each byte that is no part of a UTF-8 character (a name
// from a file in another encoding) or is NUL (where Pango would end the text) shows as U+FFFD.
// Pango would show such bytes as boxes too, but warn at every layout. `accelerator`, a byte
// offset into `bytes` or -1, is moved to the same character in the text.
std::string ShownText(std::string_view bytes, int& accelerator) {
    std::string shown;
    int shownAccelerator = -1;
    for (size_t at = 0;;) {
        const char* end;
        g_utf8_validate(bytes.data() + at, static_cast<gssize>(bytes.size() - at), &end);
        const size_t valid = static_cast<size_t>(end - bytes.data());
        if (accelerator >= static_cast<int>(at) && accelerator <= static_cast<int>(valid))
            shownAccelerator = static_cast<int>(shown.size() + (accelerator - at));
        shown.append(bytes.substr(at, valid - at));
        if (valid == bytes.size()) break;
        shown.append("\xEF\xBF\xBD");
        at = valid + 1;
    }
    accelerator = shownAccelerator;
    return shown;
}

PangoLayout* NewLayout(PangoContext* context, const TFont& font, const std::string& bytes,
                       int accelerator, const TTextArrangement& arrangement) {
    const std::string text = ShownText(bytes, accelerator);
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
    pango_layout_set_width(layout, arrangement.Width);
    if (arrangement.Wrap) pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    if (arrangement.Ellipsize) pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    if (arrangement.SingleParagraph) pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_alignment(layout, arrangement.Alignment);
    return layout;
}

// Everything a layout depends on but the context, into `key`: the numbers as they lie in memory
// (the name's length first, so that the name and the text that follow it part unambiguously).
// A status line looks its layout up on every repaint: no number is written out in digits.
void KeyOf(std::string& key, const TFont& font, const std::string& text, int accelerator,
           const TTextArrangement& a) {
    const TFontStyles style = font.Style();
    const int numbers[] = {static_cast<int>(font.Name().size()),
                           font.Height(),
                           style.Contains(fsBold),
                           style.Contains(fsItalic),
                           style.Contains(fsUnderline),
                           style.Contains(fsStrikeOut),
                           accelerator,
                           a.Width,
                           a.Wrap,
                           a.Ellipsize,
                           a.SingleParagraph,
                           static_cast<int>(a.Alignment)};
    key.assign(reinterpret_cast<const char*>(numbers), sizeof numbers);
    key.append(font.Name()).append(text);
}

} // namespace

PangoLayout* TTextLayouts::Get(PangoContext* context, const TFont& font, const std::string& text,
                               int accelerator, const TTextArrangement& arrangement) {
    KeyOf(FKey, font, text, accelerator, arrangement);
    auto found = FLayouts.find(FKey);
    if (found == FLayouts.end()) {
        if (FLayouts.size() >= MaxLayouts) Clear();
        found =
            FLayouts.emplace(FKey, NewLayout(context, font, text, accelerator, arrangement)).first;
    }
    return static_cast<PangoLayout*>(g_object_ref(found->second));
}

void TTextLayouts::Clear() {
    for (auto& [key, layout] : FLayouts)
        g_object_unref(layout);
    FLayouts.clear();
}

} // namespace vcl
