/*
 * Turns symbolic colours into plain RGB values and supplies the tables that pair colour and font
 * charset constants with their identifiers. ColorToRGB is a pure lookup in a fixed scheme, so its
 * result does not depend on the desktop the program runs on. The two identifier tables are built
 * on first use and then shared by reference. They work on unresolved values: a system colour keeps
 * its own name there and becomes RGB only when ColorToRGB is called on it.
 */
#include "Graphics.h"
#include "IdentTable.h"

#include <array>

namespace vcl {

// The sign of the value decides the case: negative values are system colours, whose low byte is an
// index into the scheme, and the rest are returned untouched. The position of an entry in the
// array is therefore its meaning, and inserting or reordering entries would recolour every index
// after the change.
TColor ColorToRGB(TColor color) {
    // The classic desktop scheme, by system colour index.
    static constexpr std::array<TColor, 25> scheme = {
        RGB(192, 192, 192), RGB(0, 128, 128),   RGB(0, 0, 128),     RGB(128, 128, 128),
        RGB(192, 192, 192), RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),
        RGB(0, 0, 0),       RGB(255, 255, 255), RGB(192, 192, 192), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 0, 128),     RGB(255, 255, 255), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(192, 192, 192),
        RGB(255, 255, 255), RGB(0, 0, 0),       RGB(192, 192, 192), RGB(0, 0, 0),
        RGB(255, 255, 225)};
    // Zero counts as an ordinary colour here, so black passes straight through, and resolving a
    // colour twice gives the same result as resolving it once.
    if (color >= 0) return color;
    // The mask drops the sign bit and everything else above the low byte. For example, 0x8000000F
    // gives index 15, which is RGB(192, 192, 192), and 0x80000018 gives 24, the last entry,
    // RGB(255, 255, 225).
    const auto index = static_cast<size_t>(static_cast<uint32_t>(color) & 0xFF);
    // The masked index can reach 255 but the scheme ends at 24, so this check keeps the read
    // inside the array; indexes 25 to 255 come out black. A system colour with a higher index
    // needs the array extended as well as a name in ColorIdents.
    return index < scheme.size() ? scheme[index] : clBlack;
}

// Names must be looked up before a colour is resolved, because resolving loses the distinction:
// indexes 0, 4 and 15 all become RGB(192, 192, 192).
const TIdentMap& ColorIdents() {
    // A function-local static is initialised once, even when several threads make the first call
    // together, and later calls return the same table.
    static const TIdentMap map = IdentMapOf({{clBlack, "clBlack"},
                                             {clMaroon, "clMaroon"},
                                             {clGreen, "clGreen"},
                                             {clOlive, "clOlive"},
                                             {clNavy, "clNavy"},
                                             {clPurple, "clPurple"},
                                             {clTeal, "clTeal"},
                                             {clGray, "clGray"},
                                             {clSilver, "clSilver"},
                                             {clRed, "clRed"},
                                             {clLime, "clLime"},
                                             {clYellow, "clYellow"},
                                             {clBlue, "clBlue"},
                                             {clFuchsia, "clFuchsia"},
                                             {clAqua, "clAqua"},
                                             {clWhite, "clWhite"},
                                             {clNone, "clNone"},
                                             {clDefault, "clDefault"},
                                             {clScrollBar, "clScrollBar"},
                                             {clBackground, "clBackground"},
                                             {clActiveCaption, "clActiveCaption"},
                                             {clInactiveCaption, "clInactiveCaption"},
                                             {clMenu, "clMenu"},
                                             {clWindow, "clWindow"},
                                             {clWindowFrame, "clWindowFrame"},
                                             {clMenuText, "clMenuText"},
                                             {clWindowText, "clWindowText"},
                                             {clCaptionText, "clCaptionText"},
                                             {clActiveBorder, "clActiveBorder"},
                                             {clInactiveBorder, "clInactiveBorder"},
                                             {clAppWorkSpace, "clAppWorkSpace"},
                                             {clHighlight, "clHighlight"},
                                             {clHighlightText, "clHighlightText"},
                                             {clBtnFace, "clBtnFace"},
                                             {clBtnShadow, "clBtnShadow"},
                                             {clGrayText, "clGrayText"},
                                             {clBtnText, "clBtnText"},
                                             {clInactiveCaptionText, "clInactiveCaptionText"},
                                             {clBtnHighlight, "clBtnHighlight"},
                                             {cl3DDkShadow, "cl3DDkShadow"},
                                             {cl3DLight, "cl3DLight"},
                                             {clInfoText, "clInfoText"},
                                             {clInfoBk, "clInfoBk"}});
    return map;
}

// Charsets are paired by number in the same way; entries written as bare numbers work just like
// those using a named constant.
const TIdentMap& CharsetIdents() {
    static const TIdentMap map = IdentMapOf({{ANSI_CHARSET, "ANSI_CHARSET"},
                                             {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
                                             {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
                                             {77, "MAC_CHARSET"},
                                             {128, "SHIFTJIS_CHARSET"},
                                             {129, "HANGEUL_CHARSET"},
                                             {130, "JOHAB_CHARSET"},
                                             {134, "GB2312_CHARSET"},
                                             {136, "CHINESEBIG5_CHARSET"},
                                             {161, "GREEK_CHARSET"},
                                             {162, "TURKISH_CHARSET"},
                                             {163, "VIETNAMESE_CHARSET"},
                                             {177, "HEBREW_CHARSET"},
                                             {178, "ARABIC_CHARSET"},
                                             {186, "BALTIC_CHARSET"},
                                             {204, "RUSSIAN_CHARSET"},
                                             {222, "THAI_CHARSET"},
                                             {238, "EASTEUROPE_CHARSET"},
                                             {OEM_CHARSET, "OEM_CHARSET"}});
    return map;
}

} // namespace vcl
