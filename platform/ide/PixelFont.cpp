/*
 * Draws short texts pixel by pixel from glyph tables built into the program. Drawing goes through
 * the text one cell at a time: a character is looked up, its set pixels go onto the canvas, and x
 * moves on by one cell. The width function uses the same cell size, so a caller can centre a text
 * before drawing it.
 */
#include "ide/PixelFont.h"

#include <array>
#include <cctype>

namespace ide {

namespace {

using TGlyph = std::array<const char*, GlyphHeight>;

// Rows top to bottom; '#' is a set pixel.
constexpr std::array<TGlyph, 26> Letters = {{
    {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}, // A
    {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}, // B
    {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}, // C
    {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}, // D
    {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}, // E
    {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}, // F
    {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}, // G
    {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}, // H
    {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}, // I
    {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}, // J
    {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}, // K
    {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}, // L
    {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}, // M
    {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}, // N
    {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}, // O
    {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}, // P
    {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}, // Q
    {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}, // R
    {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}, // S
    {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}, // T
    {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}, // U
    {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}, // V
    {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}, // W
    {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}, // X
    {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}, // Y
    {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}, // Z
}};

// Indexed by the digit's value, so the glyphs must stay in order from 0 to 9, as the letters must
// from A to Z.
constexpr std::array<TGlyph, 10> Digits = {{
    {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}, // 0
    {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}, // 1
    {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}, // 2
    {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}, // 3
    {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}, // 4
    {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}, // 5
    {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}, // 6
    {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}, // 7
    {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}, // 8
    {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}, // 9
}};

// Small letters share the capitals' glyphs. Null means the font has no glyph for the character.
const TGlyph* FindGlyph(char c) {
    // The inner cast is needed because toupper is undefined for negative values other than EOF,
    // and a char above 127 is negative where char is signed.
    const unsigned char u = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
    if (u >= 'A' && u <= 'Z') return &Letters[u - 'A'];
    if (u >= '0' && u <= '9') return &Digits[u - '0'];
    return nullptr;
}

} // namespace

// Each character takes a cell of 6 pixels, less the spacing after the last one: three characters
// give 3 * 6 - 1 = 17.
int PixelTextWidth(std::string_view text) {
    // The formula below would give -1 for an empty text.
    if (text.empty()) return 0;
    return static_cast<int>(text.size()) * (GlyphWidth + GlyphSpacing) - GlyphSpacing;
}

void DrawPixelText(vcl::TCanvas& canvas, int x, int y, std::string_view text, vcl::TColor color) {
    for (char c : text) {
        if (const TGlyph* glyph = FindGlyph(c))
            for (int row = 0; row < GlyphHeight; ++row)
                for (int col = 0; col < GlyphWidth; ++col)
                    if ((*glyph)[row][col] == '#') canvas.SetPixels(x + col, y + row, color);
        // Outside the glyph test, so that a character without a glyph still takes its cell and the
        // text stays as wide as PixelTextWidth says.
        x += GlyphWidth + GlyphSpacing;
    }
}

} // namespace ide
