// The cost of one log line of the palette window: with the log off at a real call site, which
// joins its text from a fixed part and a tool's name; on with no viewer to be reached; and on
// with a running viewer that writes each line to a file.
#include "AllocationCount.h"
#include "PaletteSession.h"
#include "ViewerSettings.h"

#include <benchmark/benchmark.h>

namespace {

const std::string LogLine = "..........Add Button: TSpeedButton";
// The log box keeps every line; it is emptied, outside the timing, this often.
constexpr int LinesKept = 4096;

void LogLines(benchmark::State& state, vorn::TVornPalette& window) {
    int lines = 0;
    for (auto _ : state) {
        window.AddLogItem(LogLine);
        if (++lines == LinesKept) {
            state.PauseTiming();
            window.Memo_Log->Lines()->Clear();
            lines = 0;
            state.ResumeTiming();
        }
    }
}

// The grid build's line for each button, written as the build writes it.
void AddLogItem_OffCallSite(benchmark::State& state) {
    const bench::TViewerSettings viewer(bench::MissingViewer, "/dev/null");
    bench::TPaletteSession session({.Palette = "[Standard]\nTButton\n"});
    vorn::TVornPalette& window = session.Window();
    const std::string toolName = "TSpeedButton";
    const bench::TAllocationProbe allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(toolName.data());
        window.AddLogItem("..........Add Button: ", toolName);
    }
    allocations.Report(state);
    state.counters["log_lines"] = window.Memo_Log->Lines()->Count();
}
BENCHMARK(AddLogItem_OffCallSite);

void AddLogItem_OnWithoutViewer(benchmark::State& state) {
    const bench::TViewerSettings viewer(bench::MissingViewer, "/dev/null");
    bench::TPaletteSession session(
        {.Palette = "[Standard]\nTButton\n", .Settings = bench::DebuggingSettings});
    LogLines(state, session.Window());
}
BENCHMARK(AddLogItem_OnWithoutViewer);

void AddLogItem_OnWithViewer(benchmark::State& state) {
    bench::TTempFolder output;
    const bench::TViewerSettings viewer(bench::ViewerBesideProgram(),
                                        output.Path() + "/viewer.txt");
    // The window's first lines start the viewer.
    bench::TPaletteSession session(
        {.Palette = "[Standard]\nTButton\n", .Settings = bench::DebuggingSettings});
    LogLines(state, session.Window());
}
BENCHMARK(AddLogItem_OnWithViewer);

} // namespace
