// The configuration dialog opened and closed with OK, as a click on its toolbar button does:
// the dialog reads the settings file, OK writes it, and the window re-reads its pages and
// groups. With 1,000 to 100,000 pages, each with an entry in section GROUP, and with a group
// list of 1,000 to 1,000,000 names: the time should grow as the pages and names do.
#include "PaletteSession.h"

#include "Application.h"
#include "dialogs/Unit_Vorn_Config.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int GroupCount = 7;

// Texts are appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal joined to
// a temporary string.
std::string Pages(int pages) {
    std::string text;
    for (int i = 0; i < pages; ++i)
        text.append("[Page ").append(std::to_string(i)).append("]\nTButton\n");
    return text;
}

std::string Settings(int pages, int groups) {
    std::string text = "[HEADER]\nGroups=";
    for (int i = 0; i < groups; ++i)
        text.append(i ? ",Group" : "Group").append(std::to_string(groups - i));
    text.append("\n[GROUP]\n");
    for (int i = 0; i < pages; ++i)
        text.append("Page ")
            .append(std::to_string(i))
            .append("=Group")
            .append(std::to_string(i % GroupCount + 1))
            .append("\n");
    return text;
}

// Opens the dialog and closes it with OK from inside its modal loop.
void ConfigureWithOk(vorn::TVornPalette& window) {
    vcl::Application->PostMessage([] { vorn::Form_VornConfig->SpeedButton_OK->Click(); });
    window.SpeedButton_ConfigClick(nullptr);
}

void ConfigDialog(benchmark::State& state, int pages, int groups) {
    bench::TPaletteSession session({.Palette = Pages(pages), .Settings = Settings(pages, groups)});
    for (auto _ : state)
        ConfigureWithOk(session.Window());
    state.counters["pages"] = pages;
    state.counters["groups"] = groups;
}

void ConfigDialog_Pages(benchmark::State& state) {
    ConfigDialog(state, static_cast<int>(state.range(0)), GroupCount);
}
BENCHMARK(ConfigDialog_Pages)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void ConfigDialog_GroupNames(benchmark::State& state) {
    ConfigDialog(state, 10, static_cast<int>(state.range(0)));
}
BENCHMARK(ConfigDialog_GroupNames)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

} // namespace
