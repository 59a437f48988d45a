// Laid-out texts kept for a Pango context (not a public header: the canvas uses it).
#pragma once

#include "Graphics.h"

#include <pango/pango.h>

#include <string>
#include <unordered_map>

namespace vcl {

// How a text is placed in its box: what the text formats ask of the layout.
struct TTextArrangement {
    int Width = -1; // in Pango units; -1: the text's own width
    bool Wrap = false;
    bool Ellipsize = false;
    bool SingleParagraph = false;
    PangoAlignment Alignment = PANGO_ALIGN_LEFT;
};

// A window shows the same few texts (a status line, captions) again and again, and laying a
// text out is the costly part of drawing it: layouts are kept by font, text and arrangement,
// for one Pango context. The colour is not part of a layout, and Pango lays a kept layout out
// again when its context changes (another scale).
class TTextLayouts {
public:
    TTextLayouts() = default;
    TTextLayouts(const TTextLayouts&) = delete;
    TTextLayouts& operator=(const TTextLayouts&) = delete;
    ~TTextLayouts() { Clear(); }

    // The layout of `text` in `font` made on `context` (the same one for the cache's life),
    // the character at byte `accelerator` underlined (-1: none); a new reference, which the
    // caller unrefs.
    PangoLayout* Get(PangoContext* context, const TFont& font, const std::string& text,
                     int accelerator = -1, const TTextArrangement& arrangement = {});
    void Clear();

private:
    // Enough for the texts of several windows; past it the cache starts again.
    static constexpr size_t MaxLayouts = 256;
    std::unordered_map<std::string, PangoLayout*> FLayouts;
    std::string FKey; // the key looked up last, its room kept for the next
};

} // namespace vcl
