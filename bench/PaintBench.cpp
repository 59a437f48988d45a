// Painting the palette window into its back buffer: a full paint with 14 and with 500 grid
// buttons, and the repaint after the mouse moves from one grid button to the next (the two
// buttons and the status bar repaint, nothing else).
#include "PaletteSession.h"
#include "PerItem.h"

#include "Input.h"

#include <benchmark/benchmark.h>

namespace {

std::string PageOfTools(int count) {
    std::string text = "[Many]\n";
    for (int i = 0; i < count; ++i)
        text.append("TTool").append(std::to_string(i)).append("\n");
    return text;
}

// The window shown, its grid built and painted once.
struct TShownGrid {
    explicit TShownGrid(int buttons)
        : Session({.Palette = PageOfTools(buttons), .Designer = "TForm1"}) {
        Window().Show();
        Window().BuildButtons();
        Window().Update();
    }
    vorn::TVornPalette& Window() { return Session.Window(); }
    bench::TPaletteSession Session;
};

void PaintFull(benchmark::State& state) {
    const int buttons = static_cast<int>(state.range(0));
    TShownGrid grid(buttons);
    for (auto _ : state) {
        grid.Window().Invalidate();
        grid.Window().Update();
    }
    state.counters["per_button"] = bench::PerItem(buttons);
}
BENCHMARK(PaintFull)->Arg(14)->Arg(500)->Unit(benchmark::kMicrosecond);

void PaintHoverNextButton(benchmark::State& state) {
    TShownGrid grid(static_cast<int>(state.range(0)));
    vcl::TControl* buttons[] = {grid.Window().Panel_Buttons->Controls(0),
                                grid.Window().Panel_Buttons->Controls(1)};
    int next = 1;
    for (auto _ : state) {
        vcl::Input().MoveOver(*buttons[next], {}, {10, 10});
        grid.Window().Update();
        next = 1 - next;
    }
}
BENCHMARK(PaintHoverNextButton)->Arg(14)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
