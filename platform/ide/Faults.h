// The parts of the IDE that a test can take away, by name, to show what the add-in does
// without them.
#pragma once

#include "TypInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace ide {

namespace fault {
// Each identifier is the fault's name, as a run gives it.
VCL_ENUM(TFault, AppBuilder, TabControl, Palette, PaletteBar, MainMenu, ViewMenu,
         ViewObjTreeViewItem, INTAServices, IOTAServices, IOTAPackageServices, RegisterFieldAddress,
         UnregisterFieldAddress, ActiveDesigner, Selector)
} // namespace fault
using fault::TFault;

// The faults of a run, parsed once from their names (FindFault).
using TFaults = vcl::TSet<TFault>;

// Every fault name, in declaration order.
const std::vector<std::string>& FaultNames();

// The fault of that name, spelt exactly so; nothing for any other name.
std::optional<TFault> FindFault(const std::string& name);

} // namespace ide
