/*
 * Holds the state changes and published property tables of the font, brush and pen. A setter
 * stores through Replace and calls Changed only if the value differs, so setting an equal value
 * notifies nobody. Assign compares all the fields first, then copies them and calls Changed once;
 * a source of another type goes to the inherited Assign. The font stores only its height, and its
 * size in points is worked out from that at 96 pixels per inch.
 */
#include "Graphics.h"
#include "Published.h"

namespace vcl {

namespace {
// Rounds a * b / c to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    // Integer division cuts toward zero, so half the divisor is added with the sign of the
    // product; c must be positive. For -13 * 72 / 96 the product is -936, and (-936 - 48) / 96
    // gives -10, the rounding of -9.75.
    return static_cast<int>((p >= 0 ? p + c / 2 : p - c / 2) / c);
}
constexpr int PixelsPerInch = 96;

// Stores a new value; false when it is the one already held (so nothing is notified).
template <class V> bool Replace(V& field, const V& value) {
    if (field == value) return false;
    field = value;
    return true;
}
} // namespace

const TClassInfo& TGraphicsObject::StaticClass() {
    static const TClassInfo info = TClassBuilder<TGraphicsObject>("TGraphicsObject").Build();
    return info;
}

const TClassInfo& TFont::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TFont>("TFont")
            .Prop("Charset", &TFont::Charset, &TFont::SetCharset, &CharsetIdents())
            .Prop("Color", &TFont::Color, &TFont::SetColor)
            .Prop("Height", &TFont::Height, &TFont::SetHeight)
            .Prop("Name", &TFont::Name, &TFont::SetName)
            .Prop("Size", &TFont::Size, &TFont::SetSize)
            .Prop("Style", &TFont::Style, &TFont::SetStyle)
            .Build();
    return info;
}

void TFont::SetCharset(TFontCharset charset) {
    if (Replace(FCharset, charset)) Changed();
}
void TFont::SetColor(TColor color) {
    if (Replace(FColor, color)) Changed();
}
void TFont::SetHeight(int height) {
    if (Replace(FHeight, height)) Changed();
}
void TFont::SetName(const std::string& name) {
    if (Replace(FName, name)) Changed();
}
// A negative height gives a positive size: -13 reads as 10 points. Heights are finer than sizes,
// so -14 and -15 both read as 11, while SetSize(11) stores -15.
int TFont::Size() const { return -MulDiv(FHeight, 72, PixelsPerInch); }
void TFont::SetSize(int size) { SetHeight(-MulDiv(size, PixelsPerInch, 72)); }
void TFont::SetStyle(TFontStyles style) {
    if (Replace(FStyle, style)) Changed();
}

void TFont::Assign(const TPersistent* source) {
    const auto* font = dynamic_cast<const TFont*>(source);
    if (!font) return inherited::Assign(source);
    if (FCharset == font->FCharset && FColor == font->FColor && FHeight == font->FHeight &&
        FName == font->FName && FStyle == font->FStyle)
        return;
    // The fields are set directly and not through the setters, so that Changed runs once, when the
    // whole font has been copied.
    FCharset = font->FCharset;
    FColor = font->FColor;
    FHeight = font->FHeight;
    FName = font->FName;
    FStyle = font->FStyle;
    Changed();
}

const TClassInfo& TBrush::StaticClass() {
    static const TClassInfo info = TClassBuilder<TBrush>("TBrush")
                                       .Prop("Color", &TBrush::Color, &TBrush::SetColor)
                                       .Prop("Style", &TBrush::Style, &TBrush::SetStyle)
                                       .Build();
    return info;
}

void TBrush::SetColor(TColor color) {
    if (Replace(FColor, color)) Changed();
}
void TBrush::SetStyle(TBrushStyle style) {
    if (Replace(FStyle, style)) Changed();
}

void TBrush::Assign(const TPersistent* source) {
    const auto* brush = dynamic_cast<const TBrush*>(source);
    if (!brush) return inherited::Assign(source);
    if (FColor == brush->FColor && FStyle == brush->FStyle) return;
    FColor = brush->FColor;
    FStyle = brush->FStyle;
    Changed();
}

const TClassInfo& TPen::StaticClass() {
    static const TClassInfo info = TClassBuilder<TPen>("TPen")
                                       .Prop("Color", &TPen::Color, &TPen::SetColor)
                                       .Prop("Style", &TPen::Style, &TPen::SetStyle)
                                       .Prop("Width", &TPen::Width, &TPen::SetWidth)
                                       .Build();
    return info;
}

void TPen::SetColor(TColor color) {
    if (Replace(FColor, color)) Changed();
}
void TPen::SetStyle(TPenStyle style) {
    if (Replace(FStyle, style)) Changed();
}
void TPen::SetWidth(int width) {
    // The width is raised to 1 before the comparison, so setting 0 on a pen of width 1 notifies
    // nobody.
    if (Replace(FWidth, width < 1 ? 1 : width)) Changed();
}

void TPen::Assign(const TPersistent* source) {
    const auto* pen = dynamic_cast<const TPen*>(source);
    if (!pen) return inherited::Assign(source);
    if (FColor == pen->FColor && FStyle == pen->FStyle && FWidth == pen->FWidth) return;
    FColor = pen->FColor;
    FStyle = pen->FStyle;
    FWidth = pen->FWidth;
    Changed();
}

} // namespace vcl
