// The cost of one log line handed to the debug viewer client: with no viewer reachable (after
// the first failed start the client stays quiet) and with a running viewer.
#include "DbugIntf.h"
#include "ViewerSettings.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

const std::string LogLine = "[  QX  ]>>>>  ..........Add Button: TSpeedButton";

void SendDebugEx_NoViewer(benchmark::State& state) {
    const bench::TViewerSettings settings(bench::MissingViewer, "/dev/null");
    for (auto _ : state)
        dbugintf::SendDebugEx(LogLine, dbugintf::mtInformation);
}
BENCHMARK(SendDebugEx_NoViewer);

void SendDebugEx_WithViewer(benchmark::State& state) {
    const bench::TViewerSettings settings(bench::ViewerBesideProgram(), "/dev/null");
    dbugintf::SendDebugEx(LogLine, dbugintf::mtInformation); // starts the viewer
    for (auto _ : state)
        dbugintf::SendDebugEx(LogLine, dbugintf::mtInformation);
}
BENCHMARK(SendDebugEx_WithViewer);

} // namespace
