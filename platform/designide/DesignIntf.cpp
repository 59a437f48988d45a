/*
 * Defines the identities of the form-designer interfaces and passes listener registration to the
 * installed host's hooks, keeping no list of its own.
 */
#include "DesignIntf.h"

#include "DesignHost.h"

namespace toolsapi {

using vcl::TGUID;

const TGUID IDesignerSelections::IID = TGUID::FromString("{E3CD4925-D090-4D1C-BB35-094F74C17AD2}");
const TGUID IDesigner::IID = TGUID::FromString("{A0F6D744-2A18-48CA-8808-BBADC35707CE}");
const TGUID IDesignNotification::IID = TGUID::FromString("{E8C9F739-5601-4ADD-9D95-594132D4CEFD}");

void RegisterDesignNotification(IDesignNotification* notification) {
    // The hook is looked up at each call, so a registration made before SetDesignHost is dropped,
    // not queued.
    if (const auto& hook = DesignHost().RegisterDesignNotification) hook(notification);
}

void UnregisterDesignNotification(IDesignNotification* notification) {
    if (const auto& hook = DesignHost().UnregisterDesignNotification) hook(notification);
}

} // namespace toolsapi
