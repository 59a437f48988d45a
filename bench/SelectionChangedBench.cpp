// A selection change in the designer the window saw last: one name query, one comparison, no
// log line. The designer is the IDE's own, caught by a design listener of this benchmark from
// the IDE's notification.
#include "AllocationCount.h"
#include "PaletteSession.h"
#include "ViewerSettings.h"

#include "DesignIntf.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

// Remembers the designer of the IDE's last selection change; the IDE holds it registered.
class TSelectionProbe : public toolsapi::IDesignNotification {
public:
    TSelectionProbe() { toolsapi::RegisterDesignNotification(this); }
    ~TSelectionProbe() { toolsapi::UnregisterDesignNotification(this); }
    TSelectionProbe(const TSelectionProbe&) = delete;
    TSelectionProbe& operator=(const TSelectionProbe&) = delete;

    vcl::HResult QueryInterface(const vcl::TGUID& iid, void** obj) override {
        if (iid != IDesignNotification::IID && iid != vcl::IInterface::IID)
            return vcl::E_NOINTERFACE;
        *obj = static_cast<IDesignNotification*>(this);
        return vcl::S_OK;
    }
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    void SelectionChanged(toolsapi::IDesigner* designer,
                          toolsapi::IDesignerSelections* selection) override {
        Designer = designer;
        Selection = selection;
    }
    void ItemDeleted(toolsapi::IDesigner*, vcl::TPersistent*) override {}
    void ItemInserted(toolsapi::IDesigner*, vcl::TPersistent*) override {}
    void ItemsModified(toolsapi::IDesigner*) override {}
    void DesignerOpened(toolsapi::IDesigner*, bool) override {}
    void DesignerClosed(toolsapi::IDesigner*, bool) override {}

    toolsapi::IDesigner* Designer = nullptr;
    toolsapi::IDesignerSelections* Selection = nullptr;
};

// `root`: the designer's root class name; a long one no longer fits a string's own buffer.
void SelectionChanged_SameDesigner(benchmark::State& state, const char* root) {
    // The log is on, so that a line written on this path would show in the count below.
    const bench::TViewerSettings viewer(bench::MissingViewer, "/dev/null");
    bench::TPaletteSession session({.Palette = "[Standard]\nTButton\n",
                                    .Settings = bench::DebuggingSettings,
                                    .Designer = root});
    const TSelectionProbe probe;
    // The window takes this designer as the one it saw last; the probe keeps it.
    session.Ide().SelectInDesigner(root);
    if (probe.Designer == nullptr) throw std::runtime_error("the IDE sent no selection change");
    vorn::TVornPalette& window = session.Window();
    const int linesBefore = window.Memo_Log->Lines()->Count();
    const bench::TAllocationProbe allocations;
    for (auto _ : state)
        window.SelectionChanged(probe.Designer, probe.Selection);
    allocations.Report(state);
    state.counters["log_lines"] = window.Memo_Log->Lines()->Count() - linesBefore;
}
BENCHMARK_CAPTURE(SelectionChanged_SameDesigner, short_root, "TForm1");
BENCHMARK_CAPTURE(SelectionChanged_SameDesigner, long_root, "TCustomerOrdersMainForm");

} // namespace
