// What the palette window registers with the IDE, held by an object that gives it back once: at
// the step of the window's teardown that names it, or when the object goes, so that a
// construction that fails part-way gives back exactly what it had registered.
#pragma once

#include "DesignIntf.h"
#include "Menus.h"
#include "ToolsAPI.h"

#include <functional>

namespace vorn::host {

class TRegistration {
public:
    // Holds nothing.
    TRegistration() = default;
    explicit TRegistration(std::function<void()> unregister) : FUnregister(std::move(unregister)) {}
    ~TRegistration() { Unregister(); }
    TRegistration(TRegistration&& other) noexcept : FUnregister(std::move(other.FUnregister)) {
        other.FUnregister = nullptr;
    }
    TRegistration& operator=(TRegistration&& other) noexcept {
        if (this != &other) {
            Unregister();
            FUnregister = std::move(other.FUnregister);
            other.FUnregister = nullptr;
        }
        return *this;
    }

    // Gives the registration back now; nothing when it was given back already.
    void Unregister();

private:
    std::function<void()> FUnregister;
};

// The listener as an IDE notifier (IOTAServices); raises vcl::EIntfCastError when the IDE does
// not offer the service.
TRegistration RegisterIdeNotifier(toolsapi::IOTAIDENotifier* notifier);
// The listener for the IDE's design notifications.
TRegistration RegisterDesignListener(toolsapi::IDesignNotification* listener);
// Puts `item` into the View menu at the index of the IDE's object tree view item, or last when
// there is none; giving it back frees the item and empties `item`.
TRegistration InsertViewMenuItem(vcl::TMenuItem*& item, vcl::TMenuItem* viewMenu,
                                 vcl::TMenuItem* objectTreeViewItem);

} // namespace vorn::host
