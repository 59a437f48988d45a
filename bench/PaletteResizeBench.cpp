// The real path of a resize: the palette window's client width changed, with 10,000 buttons
// in its grid. The form realigns its scroll box, whose panel of buttons gets the new width;
// the panel's resize handler re-wraps the buttons and sets the panel's height.
#include "PaletteSession.h"
#include "PerItem.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ButtonCount = 10'000;
// The window's design width, and one six cells wider.
constexpr int Narrow = 231;
constexpr int Wide = Narrow + 6 * 35;

std::string PageOfTools() {
    std::string text = "[Many]\n";
    for (int i = 0; i < ButtonCount; ++i)
        text.append("TTool").append(std::to_string(i)).append("\n");
    return text;
}

void PaletteResize_10000(benchmark::State& state) {
    bench::TPaletteSession session({.Palette = PageOfTools(), .Designer = "TForm1"});
    vorn::TVornPalette& window = session.Window();
    window.BuildButtons();
    int width = Wide;
    for (auto _ : state) {
        window.SetClientWidth(width);
        width = width == Wide ? Narrow : Wide;
    }
    state.counters["per_button"] = bench::PerItem(ButtonCount);
    state.counters["buttons"] = window.Panel_Buttons->ControlCount();
}
BENCHMARK(PaletteResize_10000);

} // namespace
