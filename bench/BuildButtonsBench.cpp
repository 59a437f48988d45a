// Building the tool grid for a page of 500 tools, and, in the same iterations, the host's
// share of that work done directly: the palette selection, the name read, the IDE's paint and
// the message pump for each tool. What remains is the add-in's own time.
#include "PaletteSession.h"

#include "Application.h"
#include "Graphics.h"
#include "host/Vorn_IdeHost.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int kTools = 500;
constexpr int kGlyphSize = 24;

std::string PageOfTools() {
    std::string text = "[Many]\n";
    for (int i = 0; i < kTools; ++i)
        text.append("TTool").append(std::to_string(i)).append("\n");
    return text;
}

// Seconds of one call of `work`.
template <class F> double Seconds(F work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void HostWork(vcl::TComponent* palette, vcl::TBitmap& buffer) {
    for (int i = 0; i < kTools; ++i) {
        vorn::host::SelectPaletteTool(palette, i);
        const std::string name = vorn::host::SelectedToolName(palette);
        vorn::host::PaintPaletteTool(name, buffer.Canvas(), -2, -2);
        vcl::Application->ProcessMessages();
    }
}

void BuildButtons_500Tools(benchmark::State& state) {
    bench::TPaletteSession session({.Palette = PageOfTools(), .Designer = "TForm1"});
    vcl::TComponent* palette = vorn::host::Palette();
    vcl::TBitmap buffer;
    buffer.SetWidth(kGlyphSize);
    buffer.SetHeight(kGlyphSize);
    buffer.SetPixelFormat(vcl::pf24bit);
    double build = 0;
    double host = 0;
    for (auto _ : state) {
        const double seconds = Seconds([&] { session.Window().BuildButtons(); });
        build += seconds;
        host += Seconds([&] { HostWork(palette, buffer); });
        state.SetIterationTime(seconds);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["host_us"] = host / runs * 1e6;
    state.counters["addin_us"] = (build - host) / runs * 1e6;
    state.counters["addin_per_host"] = (build - host) / host;
    state.counters["buttons"] = session.Window().Panel_Buttons->ControlCount();
}
BENCHMARK(BuildButtons_500Tools)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
