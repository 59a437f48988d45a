// Reading the page list and building the page menu for 1,000, 10,000 and 100,000 pages with
// a section GROUP of twice as many entries: the time should grow as pages and entries do, not
// as their product.
#include "PaletteSession.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cctype>

namespace {

// Prime, so that a page named twice gets another group the second time.
constexpr int GroupCount = 7;

// Texts are appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal joined to
// a temporary string.
std::string PageCaption(int page) {
    std::string caption = "Page ";
    caption += std::to_string(page);
    return caption;
}

std::string PagesOfOneTool(int pages) {
    std::string text;
    for (int i = 0; i < pages; ++i)
        text.append("[").append(PageCaption(i)).append("]\nTButton\n");
    return text;
}

// Every other letter in the other case, so a match needs case folding.
std::string MixedCase(std::string text) {
    for (size_t i = 0; i < text.size(); i += 2)
        text[i] = static_cast<char>(std::islower(static_cast<unsigned char>(text[i]))
                                        ? std::toupper(static_cast<unsigned char>(text[i]))
                                        : std::tolower(static_cast<unsigned char>(text[i])));
    return text;
}

// Twice as many entries as pages. Half the entries name pages: the first half of the pages
// (in mixed case, each page named again further down with another group, which must lose);
// half name pages the IDE does not have; group names come in two spellings that share one
// menu entry.
std::string GroupSection(int pages) {
    const int entries = 2 * pages;
    const int namedPages = std::max(pages / 2, 1);
    std::string text = "[GROUP]\n";
    for (int i = 0; i < entries; ++i) {
        const int n = i / 2;
        if (i % 2 == 0)
            text.append(MixedCase(PageCaption(n % namedPages)));
        else
            text.append("Missing ").append(std::to_string(n));
        text.append(n % 2 ? "=group " : "=GROUP ")
            .append(std::to_string(n % GroupCount))
            .append("\n");
    }
    return text;
}

void ReadTabs_Scaled(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    bench::TPaletteSession session(
        {.Palette = PagesOfOneTool(pages), .Settings = GroupSection(pages)});
    vorn::TVornPalette& window = session.Window();
    for (auto _ : state)
        window.ReadTabs();
    state.counters["menu_groups"] = window.PopupMenu_Pages->Items()->Count();
}
BENCHMARK(ReadTabs_Scaled)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
