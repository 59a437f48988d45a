/*
 * Keeps a table of the built-in palettes and finds one by name. A row holds a function instead of
 * pages, so listing the palettes builds none of them; the small and the large one are made when
 * first asked for and then kept for the rest of the run.
 */
#include "ide/ShippedPalettes.h"

#include <algorithm>
#include <string>

namespace ide {

namespace {

const std::vector<TPalettePage>& SmallPalette() {
    static const std::vector<TPalettePage> pages = ParsePalette(R"(
[Standard]
Frames
TLabel
TEdit
TButton
TCheckBox
[Additional]
TBitBtn
TSpeedButton
TImage
)",
                                                                "small palette");
    return pages;
}

// 100 pages "Page 1" ... "Page 100" of 50 tools each, TPage1Tool1 ... TPage100Tool50.
const std::vector<TPalettePage>& LargePalette() {
    // The loops count from 0 and the names from 1: p = 0 with t = 49 gives TPage1Tool50 on "Page
    // 1".
    static const std::vector<TPalettePage> pages = [] {
        constexpr int PageCount = 100, ToolsPerPage = 50;
        std::vector<TPalettePage> made(PageCount);
        for (int p = 0; p < PageCount; ++p) {
            made[p].Caption = "Page " + std::to_string(p + 1);
            for (int t = 0; t < ToolsPerPage; ++t)
                made[p].Tools.push_back(
                    {"TPage" + std::to_string(p + 1) + "Tool" + std::to_string(t + 1)});
        }
        return made;
    }();
    return pages;
}

} // namespace

const std::vector<TShippedPalette>& ShippedPalettes() {
    static const std::vector<TShippedPalette> palettes = {
        {"default", "the pages and tools of a default installation", DefaultPalette},
        {"small", "two short pages, for quick tries", SmallPalette},
        {"large", "100 pages of 50 tools, for trying the window at scale", LargePalette},
    };
    return palettes;
}

// Compares the text exactly, case included. The result points into the static table, so it stays
// valid and the caller must not free it.
const TShippedPalette* FindShippedPalette(std::string_view name) {
    const auto& palettes = ShippedPalettes();
    const auto found = std::find_if(palettes.begin(), palettes.end(),
                                    [&](const TShippedPalette& p) { return p.Name == name; });
    return found == palettes.end() ? nullptr : &*found;
}

} // namespace ide
