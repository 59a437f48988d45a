/*
 * Defines the interface identities and fetches the active designer through the installed host's
 * hook, handing the hook's reference straight to the caller.
 */
#include "ComponentDesigner.h"

#include "DesignHost.h"

namespace toolsapi {

using vcl::TGUID;

const TGUID IPaletteItem::IID = TGUID::FromString("{26EE963B-2803-472D-BA99-E435966968E5}");
const TGUID IPalettePaint::IID = TGUID::FromString("{D9BAD01A-99D9-4661-A470-90C7BC743DC9}");
const TGUID IDesignEnvironment::IID = TGUID::FromString("{9328120C-1598-473D-9CA1-44FA5B19714F}");
const TGUID IComponentDesigner::IID = TGUID::FromString("{4977318C-E476-467E-9BBE-D92B01E196A8}");

TServiceRef<IComponentDesigner> ActiveDesigner() {
    // Calling an empty std::function would throw, hence the test first.
    if (const auto& hook = DesignHost().ActiveDesigner) return hook();
    return {};
}

} // namespace toolsapi
