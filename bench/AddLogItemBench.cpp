// The cost of one log line of the palette window: with the log off, on with no viewer to be
// reached, and on with a running viewer that writes each line to a file.
#include "PaletteSession.h"
#include "ViewerSettings.h"

#include <benchmark/benchmark.h>

namespace {

const std::string kLine = "..........Add Button: TSpeedButton";
// The log box keeps every line; it is emptied, outside the timing, this often.
constexpr int kLinesKept = 4096;

void LogLines(benchmark::State& state, vorn::TVornPalette& window) {
    int lines = 0;
    for (auto _ : state) {
        window.AddLogItem(kLine);
        if (++lines == kLinesKept) {
            state.PauseTiming();
            window.Memo_Log->Lines()->Clear();
            lines = 0;
            state.ResumeTiming();
        }
    }
}

void AddLogItem_Off(benchmark::State& state) {
    const bench::TViewerSettings viewer(bench::MissingViewer, "/dev/null");
    bench::TPaletteSession session({.Palette = "[Standard]\nTButton\n"});
    LogLines(state, session.Window());
}
BENCHMARK(AddLogItem_Off);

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
