#include "host/Vorn_Registration.h"

#include "host/Vorn_IdeHost.h"

#include <utility>

namespace vorn::host {

void TRegistration::Unregister() {
    if (const std::function<void()> unregister = std::exchange(FUnregister, nullptr)) unregister();
}

TRegistration RegisterIdeNotifier(toolsapi::IOTAIDENotifier* notifier) {
    const int32_t index = AddIdeNotifier(notifier);
    return TRegistration([index] { RemoveIdeNotifier(index); });
}

TRegistration RegisterDesignListener(toolsapi::IDesignNotification* listener) {
    AddDesignListener(listener);
    return TRegistration([listener] { RemoveDesignListener(listener); });
}

TRegistration InsertViewMenuItem(vcl::TMenuItem*& item, vcl::TMenuItem* viewMenu,
                                 vcl::TMenuItem* objectTreeViewItem) {
    TRegistration registration([&item] { vcl::FreeAndNil(item); });
    // The object tree view item's index, taken as an index of the View menu, of which it is a
    // direct child in the IDE's menus.
    if (objectTreeViewItem)
        viewMenu->Insert(objectTreeViewItem->MenuIndex(), item);
    else
        viewMenu->Add(item);
    return registration;
}

} // namespace vorn::host
