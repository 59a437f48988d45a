/*
 * Makes a tool's picture from its class name alone. The name's hash picks a colour and a shape,
 * the shape is filled pixel by pixel with a darker edge, and the initials go centred on top in
 * black or white. No state is kept between calls, so the picture depends only on the name and the
 * constants here.
 */
#include "ide/ToolIcons.h"

#include "ide/PixelFont.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace ide {

namespace {

enum TIconShape { isSquare, isCircle, isDiamond, isRounded };
// Must equal the number of shapes above, as a hash modulo this is cast to the enumeration.
constexpr int ShapeCount = 4;

// The hash selects by position, so adding or reordering colours changes the pictures of existing
// tools.
constexpr std::array<vcl::TColor, 16> IconColors = {
    vcl::RGB(200, 40, 40),  vcl::RGB(40, 150, 40),  vcl::RGB(40, 80, 200),   vcl::RGB(220, 160, 0),
    vcl::RGB(150, 40, 170), vcl::RGB(0, 150, 160),  vcl::RGB(230, 100, 20),  vcl::RGB(110, 70, 30),
    vcl::RGB(90, 90, 90),   vcl::RGB(230, 80, 150), vcl::RGB(120, 180, 0),   vcl::RGB(0, 60, 110),
    vcl::RGB(170, 0, 60),   vcl::RGB(60, 180, 120), vcl::RGB(100, 100, 230), vcl::RGB(180, 140, 90),
};

// FNV-1a: stable across runs and platforms.
uint32_t NameHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        // Without the cast, characters above 127 would hash differently where char is signed.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// Whether the pixel at (dx, dy) from the centre of the icon, in half pixels, is inside.
bool Inside(TIconShape shape, int dx, int dy) {
    constexpr int Half = 22; // 11 pixels, in half pixels
    const int ax = std::abs(dx), ay = std::abs(dy);
    // Offsets are odd, from -23 to 23 within the icon, so this leaves its outermost rows and
    // columns empty.
    if (ax > Half || ay > Half) return false;
    switch (shape) {
    case isSquare:
        return true;
    case isCircle:
        return ax * ax + ay * ay <= Half * Half + Half;
    case isDiamond:
        // The limit is 28, beyond the 22 allowed on one axis, so the diamond's tips are cut flat.
        return ax + ay <= Half * 13 / 10;
    case isRounded: {
        constexpr int Corner = Half - 10;
        const int cx = ax - Corner, cy = ay - Corner;
        // Only a pixel past 12 on both axes is tested against the corner's arc of radius 10: (21,
        // 21) gives 81 + 81 and is outside, (15, 21) gives 9 + 81 and is inside.
        return cx <= 0 || cy <= 0 || cx * cx + cy * cy <= 100;
    }
    }
    return false;
}

vcl::TColor Darker(vcl::TColor c) {
    return vcl::RGB(vcl::GetRValue(c) / 2, vcl::GetGValue(c) / 2, vcl::GetBValue(c) / 2);
}

// The weights add up to 10, so the limit is a brightness of 140 out of 255. RGB(220, 160, 0) gives
// 1620 and is light; RGB(200, 40, 40) gives 880 and is not.
bool IsLight(vcl::TColor c) {
    return vcl::GetRValue(c) * 3 + vcl::GetGValue(c) * 6 + vcl::GetBValue(c) > 1400;
}

void PaintShape(vcl::TCanvas& canvas, int left, int top, TIconShape shape, vcl::TColor color) {
    // Pixel centres in half pixels from the icon's centre (11.5, 11.5).
    auto inside = [shape](int col, int row) {
        return Inside(shape, col * 2 + 1 - ToolIconSize, row * 2 + 1 - ToolIconSize);
    };
    for (int row = 0; row < ToolIconSize; ++row)
        for (int col = 0; col < ToolIconSize; ++col) {
            if (!inside(col, row)) continue;
            // Neighbours beyond the icon count as outside, so no bounds check is needed.
            const bool edge = !inside(col - 1, row) || !inside(col + 1, row) ||
                              !inside(col, row - 1) || !inside(col, row + 1);
            canvas.SetPixels(left + col, top + row, edge ? Darker(color) : color);
        }
}

} // namespace

std::string ToolInitials(std::string_view className) {
    std::string_view rest = className;
    if (rest.size() > 1 && rest[0] == 'T') rest.remove_prefix(1);
    std::string initials;
    for (char c : rest)
        if (std::isupper(static_cast<unsigned char>(c)) ||
            std::isdigit(static_cast<unsigned char>(c)))
            initials += c;
    // A name such as "button" gives "B"; an empty name gives no initials.
    if (initials.empty() && !rest.empty())
        initials += static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    // The first and the last two: tools that share a prefix (TIWDB..., TSQL...) still differ.
    if (initials.size() > 3) initials.erase(1, initials.size() - 3);
    return initials;
}

void PaintToolPicture(vcl::TCanvas& canvas, int x, int y, std::string_view className) {
    canvas.Brush()->SetColor(vcl::clBtnFace);
    canvas.FillRect(vcl::Rect(x, y, x + ToolPictureSize, y + ToolPictureSize));
    canvas.Pen()->SetColor(vcl::clBtnShadow);
    // Rectangle would otherwise fill its inside too; only the frame is wanted.
    canvas.Brush()->SetStyle(vcl::bsClear);
    canvas.Rectangle(x, y, x + ToolPictureSize, y + ToolPictureSize);
    canvas.Brush()->SetStyle(vcl::bsSolid);

    const uint32_t hash = NameHash(className);
    const vcl::TColor color = IconColors[hash % IconColors.size()];
    // Bits 16 and 17 choose the shape and the lowest four the colour, so neither fixes the other.
    const auto shape = static_cast<TIconShape>((hash >> 16) % ShapeCount);
    const int left = x + ToolIconOffset, top = y + ToolIconOffset;
    PaintShape(canvas, left, top, shape, color);

    const std::string initials = ToolInitials(className);
    // The + 1 rounds an odd remainder up: two initials are 11 wide and start at (24 - 11 + 1) / 2
    // = 7.
    DrawPixelText(canvas, left + (ToolIconSize - PixelTextWidth(initials) + 1) / 2,
                  top + (ToolIconSize - GlyphHeight + 1) / 2, initials,
                  IsLight(color) ? vcl::clBlack : vcl::clWhite);
}

} // namespace ide
