// The IDE's form designers and the listeners it tells about them.
//
// A designer is named by its root class name ("TForm1"); its root component (named "Form1")
// owns the components dropped on it, named as the IDE names them ("Button1", "Button2").
// Design notifications reach every registered listener in the order of registration.
#pragma once

#include "ComponentDesigner.h"
#include "CountedService.h"
#include "DesignIntf.h"

#include "Classes.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ide {

class TToolClasses;

struct TDesignerState {
    std::string Root;
    bool Active = false;
    std::vector<std::string> Components;
};

class TDesignerSelections : public toolsapi::TCountedService<toolsapi::IDesignerSelections> {
public:
    int32_t Count() override { return static_cast<int32_t>(FItems.size()); }
    vcl::TPersistent* Get(int32_t index) override;
    void Select(vcl::TPersistent* item) { FItems = {item}; }
    void Remove(vcl::TPersistent* item) { std::erase(FItems, item); }

private:
    std::vector<vcl::TPersistent*> FItems;
};

class TFormDesigner final : public toolsapi::TCountedService<toolsapi::IDesigner> {
public:
    explicit TFormDesigner(std::string rootClassName);
    const std::string& GetRootClassName() override { return FRootClassName; }

    vcl::TComponent* Root() const { return FRoot.get(); }
    TDesignerSelections& Selection() { return FSelection; }
    // Creates a component of `cls` owned by the root, named "<class without T><n>" with the
    // smallest free n from 1, and selects it.
    vcl::TComponent* Insert(vcl::TComponentClass cls, const TToolClasses& classes);
    std::vector<std::string> ComponentNames() const;

private:
    std::string FRootClassName;
    vcl::TOwned<vcl::TComponent> FRoot;
    TDesignerSelections FSelection;
};

// The registered design-notification listeners, in registration order.
class TDesignNotifications {
public:
    // Holds a reference on each listener while it is registered; a listener registered
    // twice is held once.
    void Register(toolsapi::IDesignNotification* listener);
    void Unregister(toolsapi::IDesignNotification* listener);
    int Count() const { return static_cast<int>(FListeners.size()); }
    // Tells each listener in order; one unregistered meanwhile is no longer told.
    template <class F> void Notify(F tell) {
        const auto listeners = FListeners;
        for (toolsapi::IDesignNotification* listener : listeners)
            if (std::ranges::find(FListeners, listener) != FListeners.end()) tell(*listener);
    }
    // Tells the next listener registered, inside its registration.
    void TellNextRegistered(std::function<void(toolsapi::IDesignNotification&)> tell) {
        FTellNextRegistered.push_back(std::move(tell));
    }
    // Gives back the references of listeners still registered.
    ~TDesignNotifications();

private:
    std::vector<toolsapi::IDesignNotification*> FListeners;
    std::vector<std::function<void(toolsapi::IDesignNotification&)>> FTellNextRegistered;
};

// The designers open in the IDE; at most one is active.
class TDesigners {
public:
    TDesigners(TDesignNotifications& notifications, const TToolClasses& classes)
        : FNotifications(notifications), FClasses(classes) {}

    // EInvalidOperation for a root already open, EListError for one that is not.
    void Open(const std::string& root);
    void Activate(const std::string& root);
    void SelectIn(const std::string& root);
    // The IDE deletes the root's component `name`: the listeners hear ItemDeleted while the
    // item still exists, then it is freed and the selection moves to the root.
    void Delete(const std::string& root, const std::string& name);
    // The items of the designer were changed (in the Object Inspector): ItemsModified.
    void Modify(const std::string& root);
    // Renames the root's component `oldName`, then ItemsModified. EComponentError for a name
    // that is no identifier or is taken.
    void Rename(const std::string& root, const std::string& oldName, const std::string& newName);
    // The designer opened last before it becomes active when the active one closes.
    void Close(const std::string& root);
    // A click on the active designer: inserts a component of `cls` when there is one,
    // else selects the root. EInvalidOperation when no designer is active.
    void Drop(vcl::TComponentClass cls);
    TFormDesigner* Active() const { return FActive; }
    // The open designer of `root`, or nothing.
    TFormDesigner* Named(const std::string& root) const;
    std::vector<TDesignerState> States() const;
    // Closes every designer without notifications (the IDE is going).
    void Clear();

    // EListError when no designer of `root` is open.
    TFormDesigner& Find(const std::string& root) const;

private:
    vcl::TComponent& FindItem(TFormDesigner& designer, const std::string& name) const;
    void ItemsModified(TFormDesigner& designer);
    void SelectionChanged(TFormDesigner& designer);
    TDesignNotifications& FNotifications;
    const TToolClasses& FClasses;
    std::vector<std::unique_ptr<TFormDesigner>> FDesigners;
    TFormDesigner* FActive = nullptr;
};

} // namespace ide
