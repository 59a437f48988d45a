/*
 * Forwards desktop registration and focusing to the installed host's hooks, and defines the two
 * field-address variables, which start empty and are called directly, not through the host.
 */
#include "DeskUtil.h"

#include "DesignHost.h"

namespace toolsapi {

std::function<void(const std::string&, void*)> RegisterFieldAddress;
std::function<void(void*)> UnregisterFieldAddress;

void RegisterDesktopFormClass(vcl::TComponentClass formClass, const std::string& name,
                              const std::string& instanceName) {
    if (const auto& hook = DesignHost().RegisterDesktopFormClass)
        hook(formClass, name, instanceName);
}

void FocusWindow(vcl::TWinControl* window) {
    if (const auto& hook = DesignHost().FocusWindow) hook(window);
}

} // namespace toolsapi
