// Re-wrapping the tool grid: the time per button of a layout pass over 10,000 buttons, beside
// a plain loop that writes the same two positions into an array of integers.
#include "AllocationCount.h"
#include "ExtCtrls.h"
#include "palette/Unit_ButtonCollection.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int32_t kButtons = 10'000;
constexpr int32_t kCell = 35;
// The panel's design width: six cells a row.
constexpr int32_t kPanelWidth = 227;

// Seconds per button, shown by the library with its own unit prefix.
benchmark::Counter PerButton() {
    return benchmark::Counter(kButtons, benchmark::Counter::kIsIterationInvariantRate |
                                            benchmark::Counter::kInvert);
}

void ReWrapButtons_10000(benchmark::State& state) {
    vcl::TOwned<vcl::TPanel> panel{new vcl::TPanel(nullptr)};
    panel->SetWidth(kPanelWidth);
    vorn::TButtonArray buttons(panel.get());
    buttons.ButtonWidth = kCell;
    buttons.ButtonHeight = kCell;
    for (int32_t i = 0; i < kButtons; ++i)
        buttons.AddButton(panel.get());
    // Alternate two widths so that every pass really moves every button.
    int32_t width = kPanelWidth;
    const bench::TAllocationProbe allocations;
    for (auto _ : state) {
        buttons.ReWrapButtons(width);
        width = width == kPanelWidth ? 2 * kPanelWidth : kPanelWidth;
    }
    allocations.Report(state, kButtons);
    state.counters["per_button"] = PerButton();
}
BENCHMARK(ReWrapButtons_10000);

// The floor: the same rows and columns written as two integers per element.
void PlainLoop_TwoWrites_10000(benchmark::State& state) {
    struct TCell {
        int32_t Top;
        int32_t Left;
    };
    std::vector<TCell> cells(kButtons);
    int32_t width = kPanelWidth;
    for (auto _ : state) {
        const int32_t columns = width / kCell;
        int32_t row = 0;
        int32_t column = 0;
        for (TCell& cell : cells) {
            if (column == columns) {
                ++row;
                column = 0;
            }
            cell.Top = row * kCell;
            cell.Left = column * kCell;
            ++column;
        }
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
        width = width == kPanelWidth ? 2 * kPanelWidth : kPanelWidth;
    }
    state.counters["per_button"] = PerButton();
}
BENCHMARK(PlainLoop_TwoWrites_10000);

} // namespace
