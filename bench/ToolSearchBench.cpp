// The tool search on 100 pages of 50 tools: one key stroke filtering all 5,000 tools, the
// result buttons of the grid included; and the one-time capture of every page against the
// grid builds of the same pages.
#include "PaletteSession.h"

#include "host/Vorn_IdeHost.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int kPages = 100;
constexpr int kToolsPerPage = 50;

// Texts are appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal joined to
// a temporary string.
std::string ManyPages() {
    std::string text;
    for (int page = 0; page < kPages; ++page) {
        text.append("[Page ").append(std::to_string(page)).append("]\n");
        for (int i = 0; i < kToolsPerPage; ++i)
            text.append("TTool")
                .append(std::to_string(page))
                .append("x")
                .append(std::to_string(i))
                .append("\n");
    }
    return text;
}

constexpr const char* SearchSettings = "[HEADER]\nShowSearch=1\n";

double SecondsOf(const auto& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The grid's buttons shown: while the search box has text, its results.
int ShownButtons(const vcl::TPanel& grid) {
    int shown = 0;
    for (int i = 0; i < grid.ControlCount(); ++i)
        shown += grid.Controls(i)->Visible() ? 1 : 0;
    return shown;
}

// One key stroke: the text grows from `before` to `after`, as typing its last letter does,
// over tools captured already; the results of `before` give way to those of `after`.
void SearchKeyStroke(benchmark::State& state, const char* before, const char* after) {
    bench::TPaletteSession session(
        {.Palette = ManyPages(), .Settings = SearchSettings, .Designer = "TForm1"});
    vorn::TVornPalette& window = session.Window();
    window.BuildButtons();
    window.Edit_Search->SetText(before);
    for (auto _ : state) {
        state.SetIterationTime(SecondsOf([&] { window.Edit_Search->SetText(after); }));
        state.counters["results"] = ShownButtons(*window.Panel_Buttons);
        window.Edit_Search->SetText(before);
    }
}
// From 50 results to 11; from 1,100 to 100; from none to all 5,000 tools.
BENCHMARK_CAPTURE(SearchKeyStroke, few, "Tool42x", "Tool42x1")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SearchKeyStroke, many, "x4", "x42")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SearchKeyStroke, all, "", "x")->UseManualTime()->Unit(benchmark::kMicrosecond);

// The first key stroke after the tools may have changed: the capture of every page, with a
// text that matches nothing, so that no result button is made.
void SearchCapture(benchmark::State& state) {
    bench::TPaletteSession session(
        {.Palette = ManyPages(), .Settings = SearchSettings, .Designer = "TForm1"});
    vorn::TVornPalette& window = session.Window();
    for (auto _ : state) {
        window.ReadTabs();
        state.SetIterationTime(SecondsOf([&] { window.Edit_Search->SetText("#"); }));
        window.Edit_Search->SetText("");
    }
}
BENCHMARK(SearchCapture)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the capture is held to: the grid builds of the same pages, one after the other, each
// after the IDE's palette changed to its page, as the capture changes it.
void GridBuildsOfAllPages(benchmark::State& state) {
    bench::TPaletteSession session({.Palette = ManyPages(), .Designer = "TForm1"});
    vcl::TTabControl& tabs = *vorn::host::PageTabs();
    for (auto _ : state) {
        state.SetIterationTime(SecondsOf([&] {
            for (int page = 0; page < kPages; ++page) {
                tabs.SetTabIndex(page);
                vorn::host::RunPageChange(&tabs);
                session.Window().BuildButtons();
            }
        }));
    }
}
BENCHMARK(GridBuildsOfAllPages)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
