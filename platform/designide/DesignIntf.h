// The form designers' interfaces and the registration of design-notification listeners.
#pragma once

#include "DeclareInterface.h"
#include "System.h"

#include <cstdint>
#include <string>

namespace vcl {
class TPersistent;
}

namespace toolsapi {

// The objects selected in a designer.
class IDesignerSelections : public vcl::IInterface {
    TOOLSAPI_INTERFACE(IDesignerSelections, vcl::IInterface)
    virtual int32_t Count() = 0;
    virtual vcl::TPersistent* Get(int32_t index) = 0;
};

// A form designer; its root is the form (or module) being designed.
class IDesigner : public vcl::IInterface {
    TOOLSAPI_INTERFACE(IDesigner, vcl::IInterface)
    // The designer keeps the name, so asking for it copies nothing.
    virtual const std::string& GetRootClassName() = 0;
};

// What the IDE tells its listeners about designers and the items on them.
class IDesignNotification : public vcl::IInterface {
    TOOLSAPI_INTERFACE(IDesignNotification, vcl::IInterface)
    virtual void ItemDeleted(IDesigner* designer, vcl::TPersistent* item) = 0;
    virtual void ItemInserted(IDesigner* designer, vcl::TPersistent* item) = 0;
    virtual void ItemsModified(IDesigner* designer) = 0;
    virtual void SelectionChanged(IDesigner* designer, IDesignerSelections* selection) = 0;
    virtual void DesignerOpened(IDesigner* designer, bool resurrecting) = 0;
    virtual void DesignerClosed(IDesigner* designer, bool goingDormant) = 0;
};

// The IDE calls `notification` from now on until it is unregistered. Both do nothing when
// no IDE is running (see DesignHost.h).
void RegisterDesignNotification(IDesignNotification* notification);
void UnregisterDesignNotification(IDesignNotification* notification);

} // namespace toolsapi
