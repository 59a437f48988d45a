// A tiny built-in font of 5 x 7 pixel glyphs (A-Z, 0-9) for the tool pictures' initials.
#pragma once

#include "Graphics.h"

#include <string_view>

namespace ide {

inline constexpr int GlyphWidth = 5;
inline constexpr int GlyphHeight = 7;
// Pixels between two glyphs of a text.
inline constexpr int GlyphSpacing = 1;

// The width of `text` drawn with the font.
int PixelTextWidth(std::string_view text);
// Draws `text` with its top-left corner at (x, y) in `color`; characters the font lacks
// leave a blank of one glyph. Drawing is clipped to the canvas.
void DrawPixelText(vcl::TCanvas& canvas, int x, int y, std::string_view text, vcl::TColor color);

} // namespace ide
