// Re-wrapping the tool grid: the time per button of a layout pass over 10,000 buttons, beside
// two floors: a plain loop that writes the same two positions into an array of integers, and
// one that writes them straight into the real button objects of the same collection.
#include "AllocationCount.h"
#include "ExtCtrls.h"
#include "PerItem.h"
#include "palette/Unit_ButtonCollection.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

constexpr int32_t ButtonCount = 10'000;
constexpr int32_t Cell = 35;
// The panel's design width: six cells a row.
constexpr int32_t PanelWidth = 227;

// A parentless panel holding the collection's 10,000 buttons, one cell each.
class TGrid {
public:
    TGrid() : FPanel(new vcl::TPanel(nullptr)), FButtons(FPanel.get()) {
        FPanel->SetWidth(PanelWidth);
        FButtons.ButtonWidth = Cell;
        FButtons.ButtonHeight = Cell;
        for (int32_t i = 0; i < ButtonCount; ++i)
            FButtons.AddButton(FPanel.get());
    }
    vorn::TButtonArray& Buttons() { return FButtons; }

private:
    vcl::TOwned<vcl::TPanel> FPanel;
    vorn::TButtonArray FButtons;
};

// Alternates two widths so that every pass really moves every button.
int32_t OtherWidth(int32_t width) { return width == PanelWidth ? 2 * PanelWidth : PanelWidth; }

void ReWrapButtons_10000(benchmark::State& state) {
    TGrid grid;
    // Wrapped once, as the window shows a grid after its build: the collection has found its
    // shown buttons.
    grid.Buttons().ReWrapButtons(OtherWidth(PanelWidth));
    int32_t width = PanelWidth;
    const bench::TAllocationProbe allocations;
    for (auto _ : state) {
        grid.Buttons().ReWrapButtons(width);
        width = OtherWidth(width);
    }
    allocations.Report(state, ButtonCount);
    state.counters["per_button"] = bench::PerItem(ButtonCount);
}
BENCHMARK(ReWrapButtons_10000);

// The same rows and columns, written by `write(cell, top, left)` for each cell in turn.
template <class Cells, class Write> void WrapInto(Cells& cells, int32_t width, Write write) {
    const int32_t columns = width / Cell;
    int32_t row = 0;
    int32_t column = 0;
    for (auto& cell : cells) {
        if (column == columns) {
            ++row;
            column = 0;
        }
        write(cell, row * Cell, column * Cell);
        ++column;
    }
}

// The floor of a contiguous array: two integers per element.
void PlainLoop_TwoWrites_10000(benchmark::State& state) {
    struct TCell {
        int32_t Top;
        int32_t Left;
    };
    std::vector<TCell> cells(ButtonCount);
    int32_t width = PanelWidth;
    for (auto _ : state) {
        WrapInto(cells, width, [](TCell& cell, int32_t top, int32_t left) {
            cell.Top = top;
            cell.Left = left;
        });
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
        width = OtherWidth(width);
    }
    state.counters["per_button"] = bench::PerItem(ButtonCount);
}
BENCHMARK(PlainLoop_TwoWrites_10000);

// Where a control keeps a coordinate: the offset, in the object, of the only int that holds
// `value` after `set` stored it (the library keeps Left and Top private).
template <class Set> size_t OffsetOfInt(vcl::TControl& control, Set set, int value) {
    set(control, value);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&control);
    size_t found = 0;
    int matches = 0;
    for (size_t at = 0; at + sizeof(int) <= sizeof(vcl::TSpeedButton); at += alignof(int)) {
        int held;
        std::memcpy(&held, bytes + at, sizeof held);
        if (held == value) found = at, ++matches;
    }
    if (matches != 1) throw std::runtime_error("cannot find the control's coordinate");
    return found;
}

// The floor of the real objects: the same two positions stored straight into the fields of
// each button of the collection, no call made.
void ReWrapFloor_RealObjects_10000(benchmark::State& state) {
    TGrid grid;
    vcl::TSpeedButton& probe = *grid.Buttons().Items.front();
    const size_t leftAt = OffsetOfInt(
        probe, [](vcl::TControl& c, int v) { c.SetLeft(v); }, 0x5EF7);
    const size_t topAt = OffsetOfInt(
        probe, [](vcl::TControl& c, int v) { c.SetTop(v); }, 0x7A3B);
    int32_t width = PanelWidth;
    for (auto _ : state) {
        WrapInto(grid.Buttons().Items, width,
                 [=](vcl::TSpeedButton* button, int32_t top, int32_t left) {
                     auto* bytes = reinterpret_cast<unsigned char*>(button);
                     std::memcpy(bytes + topAt, &top, sizeof top);
                     std::memcpy(bytes + leftAt, &left, sizeof left);
                 });
        benchmark::ClobberMemory();
        width = OtherWidth(width);
    }
    // The writes reached the buttons' own coordinates.
    const vcl::TSpeedButton& last = *grid.Buttons().Items.back();
    const int32_t columns = OtherWidth(width) / Cell;
    if (last.Left() != (ButtonCount - 1) % columns * Cell ||
        last.Top() != (ButtonCount - 1) / columns * Cell)
        throw std::runtime_error("the floor did not move the buttons");
    state.counters["per_button"] = bench::PerItem(ButtonCount);
}
BENCHMARK(ReWrapFloor_RealObjects_10000);

} // namespace
