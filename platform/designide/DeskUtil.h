// The IDE desktop's routines for windows that take part in its saved layout.
#pragma once

#include "TypInfo.h"

#include <functional>
#include <string>

namespace vcl {
class TWinControl;
}

namespace toolsapi {

// Tells the desktop that windows of `formClass` are saved and restored under `name`, and
// that the window's component is named `instanceName`. Does nothing when no IDE is running.
void RegisterDesktopFormClass(vcl::TComponentClass formClass, const std::string& name,
                              const std::string& instanceName);

// Optional routines: the IDE may leave them unset, so a caller tests them before calling.
// RegisterFieldAddress(name, &variable) lets the desktop reach a window through the
// caller's variable that holds it; UnregisterFieldAddress(&variable) ends that.
// The IDE assigns them when it starts and clears them when it shuts down.
extern std::function<void(const std::string& fieldName, void* fieldAddress)> RegisterFieldAddress;
extern std::function<void(void* fieldAddress)> UnregisterFieldAddress;

// Brings a (docked) window and the dock site around it to the front and gives it the focus.
// Does nothing when no IDE is running.
void FocusWindow(vcl::TWinControl* window);

} // namespace toolsapi
