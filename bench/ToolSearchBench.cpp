// The tool search on 100 pages of 50 tools: one key stroke filtering all 5,000 tools, the
// result buttons of the grid included; and the one-time capture of every page against the
// grid builds of the same pages.
#include "PaletteSession.h"
#include "PaletteText.h"

#include "host/Vorn_IdeHost.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int PageCount = 100;
constexpr int ToolsPerPage = 50;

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
    bench::TPaletteSession session({.Palette = bench::PagesOfTools(PageCount, ToolsPerPage),
                                    .Settings = SearchSettings,
                                    .Designer = "TForm1"});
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
// text that matches nothing, against what it is held to: the grid builds of the same pages,
// one after the other, each after the IDE's palette changed to its page as the capture changes
// it. The two alternate in each iteration, in one window, so that the load of the machine
// weighs on both alike; the iteration's time is the capture's.
void SearchCapture(benchmark::State& state) {
    bench::TPaletteSession session({.Palette = bench::PagesOfTools(PageCount, ToolsPerPage),
                                    .Settings = SearchSettings,
                                    .Designer = "TForm1"});
    vorn::TVornPalette& window = session.Window();
    vcl::TTabControl& tabs = *vorn::host::PageTabs();
    double capture = 0;
    double builds = 0;
    for (auto _ : state) {
        window.ReadTabs();
        const double seconds = SecondsOf([&] { window.Edit_Search->SetText("#"); });
        window.Edit_Search->SetText("");
        builds += SecondsOf([&] {
            for (int page = 0; page < PageCount; ++page) {
                tabs.SetTabIndex(page);
                vorn::host::RunPageChange(&tabs);
                window.BuildButtons();
            }
        });
        capture += seconds;
        state.SetIterationTime(seconds);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["builds_ms"] = builds / runs * 1e3;
    state.counters["capture_per_builds"] = capture / builds;
}
BENCHMARK(SearchCapture)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
