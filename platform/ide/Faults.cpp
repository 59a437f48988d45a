#include "ide/Faults.h"

#include "SysUtils.h"

#include <algorithm>

namespace ide {

const std::vector<std::string>& FaultNames() {
    static const std::vector<std::string> names = {"AppBuilder",
                                                   "TabControl",
                                                   "Palette",
                                                   "PaletteBar",
                                                   "MainMenu",
                                                   "ViewMenu",
                                                   "ViewObjTreeViewItem",
                                                   "INTAServices",
                                                   "IOTAServices",
                                                   "IOTAPackageServices",
                                                   "RegisterFieldAddress",
                                                   "UnregisterFieldAddress",
                                                   "ActiveDesigner"};
    return names;
}

TFaults::TFaults(const std::set<std::string>& names) : FNames(names) {
    for (const std::string& name : names)
        if (std::ranges::find(FaultNames(), name) == FaultNames().end())
            throw vcl::EConvertError("Unknown fault: " + name);
}

} // namespace ide
