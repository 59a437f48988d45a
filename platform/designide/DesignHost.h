// The IDE's side of the design-time routines.
//
// The routines the add-in calls by name (RegisterDesignNotification, ActiveDesigner,
// RegisterDesktopFormClass, FocusWindow, ...) forward to the hooks of the one design host.
// The IDE installs its host with SetDesignHost when it starts and removes it with
// ClearDesignHost when it shuts down; a hook left empty, or no host at all, makes its
// routine do nothing (or answer nothing). The IDE also sets the variables
// BorlandIDEServices (ToolsAPI.h) and RegisterFieldAddress / UnregisterFieldAddress
// (DeskUtil.h) itself.
#pragma once

#include "ComponentDesigner.h"
#include "DesignIntf.h"
#include "TypInfo.h"

#include <functional>
#include <string>

namespace vcl {
class TCustomIniFile;
class TWinControl;
} // namespace vcl

namespace toolsapi {

struct TDesignHost {
    std::function<void(IDesignNotification*)> RegisterDesignNotification;
    std::function<void(IDesignNotification*)> UnregisterDesignNotification;
    std::function<TServiceRef<IComponentDesigner>()> ActiveDesigner;
    std::function<void(vcl::TComponentClass, const std::string& name,
                       const std::string& instanceName)>
        RegisterDesktopFormClass;
    std::function<void(vcl::TWinControl*)> FocusWindow;
    // The IDE's dock site, which parents docked windows; nothing when the IDE has none.
    std::function<vcl::TWinControl*()> DockSite;
    // The IDE desktop file in memory, where windows save their state; nothing when none.
    std::function<vcl::TCustomIniFile*()> Desktop;
};

void SetDesignHost(TDesignHost host);
void ClearDesignHost();
// The installed host (all hooks empty when none is).
const TDesignHost& DesignHost();

} // namespace toolsapi
