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
#include "Forms.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ide {

class TToolClasses;

// A control dropped on a designer, where it stands on the designer's form.
struct TPlacedControl {
    std::string Name;
    int Left = 0;
    int Top = 0;
};

struct TDesignerState {
    std::string Root;
    bool Active = false;
    std::vector<std::string> Components;
    // The designer's form: its caption, its bounds on the screen, the controls on it.
    std::string Caption;
    vcl::TRect Bounds;
    std::vector<TPlacedControl> Controls;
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

// A designer shows its root on a form of its own, captioned with the root's name ("Form1"),
// which the IDE shows when it opens the designer; a control dropped on it stands on that form,
// and any other component dropped shows there as a raised square holding its palette picture.
// The form a designer shows: the grid of dots, every 8 pixels, under the dropped components.
class TDesignerForm final : public vcl::TForm {
public:
    using vcl::TForm::TForm;
    // The root whose components it shows.
    void SetRoot(const vcl::TComponent* root) { FRoot = root; }

    // Where the root's `component` (no control) stands, its picture's square; nothing for one
    // without a place.
    std::optional<vcl::TRect> IconOf(const vcl::TComponent& component) const;
    void PlaceIcon(const vcl::TComponent& component, vcl::TPoint at);
    void ForgetIcon(const vcl::TComponent& component);

protected:
    void Paint(vcl::TCanvas& canvas) const override;

private:
    const vcl::TComponent* FRoot = nullptr;
    // Only components the root still owns are looked up here.
    std::vector<std::pair<const vcl::TComponent*, vcl::TRect>> FIcons;
};

class TFormDesigner final : public toolsapi::TCountedService<toolsapi::IDesigner> {
public:
    explicit TFormDesigner(std::string rootClassName);
    const std::string& GetRootClassName() override { return FRootClassName; }

    vcl::TComponent* Root() const { return FRoot.get(); }
    TDesignerForm& Form() const { return *FForm; }
    TDesignerSelections& Selection() { return FSelection; }
    // Creates a component of `cls` owned by the root, named "<class without T><n>" with the
    // smallest free n from 1, and selects it; a control goes on the form at `at` (its client
    // coordinates).
    vcl::TComponent* Insert(vcl::TComponentClass cls, const TToolClasses& classes, vcl::TPoint at);
    std::vector<std::string> ComponentNames() const;
    std::vector<TPlacedControl> PlacedControls() const;

private:
    std::string FRootClassName;
    vcl::TOwned<TDesignerForm> FForm; // outlives the root, whose controls stand on it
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
    // A click on the active designer at `at` (its form's client coordinates): inserts a
    // component of `cls` there when there is one, else selects the root. EInvalidOperation
    // when no designer is active.
    void Drop(vcl::TComponentClass cls, vcl::TPoint at);
    // A left click on the form of the designer of `root` at a point of its client area.
    std::function<void(const std::string& root, vcl::TPoint at)> OnFormClick;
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
