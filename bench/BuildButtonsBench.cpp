// Building the tool grid for a page of 50, 500 and 5,000 tools, on another page of the IDE's
// palette each iteration. The IDE's share is the time spent inside the IDE calls the build
// makes (HostCallTime.h: the palette's selection and names, the IDE's paint of each picture,
// the message pump), read around each call inside the build itself; the rest is the add-in's.
#include "HostCallTime.h"
#include "PaletteSession.h"
#include "PaletteText.h"

#include "host/Vorn_IdeHost.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int PageCount = 4;

// The IDE's palette brought to the next page, as a click on its tab does.
void NextPage(vcl::TTabControl& tabs) {
    tabs.SetTabIndex((tabs.TabIndex() + 1) % PageCount);
    vorn::host::RunPageChange(&tabs);
}

void BuildButtons(benchmark::State& state) {
    const int tools = static_cast<int>(state.range(0));
    bench::TPaletteSession session(
        {.Palette = bench::PagesOfTools(PageCount, tools), .Designer = "TForm1"});
    vcl::TTabControl& tabs = *vorn::host::PageTabs();
    double build = 0;
    double host = 0;
    for (auto _ : state) {
        NextPage(tabs);
        const double hostBefore = bench::HostCallSeconds();
        const auto start = std::chrono::steady_clock::now();
        session.Window().BuildButtons();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        host += bench::HostCallSeconds() - hostBefore;
        build += seconds;
        state.SetIterationTime(seconds);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["host_us"] = host / runs * 1e6;
    state.counters["addin_us"] = (build - host) / runs * 1e6;
    state.counters["addin_per_host"] = (build - host) / host;
    state.counters["buttons"] = session.Window().Panel_Buttons->ControlCount();
}
BENCHMARK(BuildButtons)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
