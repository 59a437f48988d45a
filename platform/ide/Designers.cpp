#include "ide/Designers.h"

#include "ide/ToolClasses.h"

#include "SysUtils.h"

#include <algorithm>
#include <utility>

namespace ide {

namespace {
// The name a class's components take: the class name without its leading T.
std::string BaseName(const std::string& className) {
    return className.size() > 1 && className[0] == 'T' ? className.substr(1) : className;
}
} // namespace

vcl::TPersistent* TDesignerSelections::Get(int32_t index) {
    if (index < 0 || index >= Count())
        throw vcl::EListError("Selection index out of bounds (" + std::to_string(index) + ")");
    return FItems[index];
}

TFormDesigner::TFormDesigner(std::string rootClassName)
    : FRootClassName(std::move(rootClassName)), FRoot(new vcl::TComponent(nullptr)) {
    FRoot->SetName(BaseName(FRootClassName));
    FSelection.Select(FRoot.get());
}

vcl::TComponent* TFormDesigner::Insert(vcl::TComponentClass cls, const TToolClasses& classes) {
    const std::string base = BaseName(cls->ClassName());
    int n = 1;
    while (FRoot->FindComponent(base + std::to_string(n)))
        ++n;
    vcl::TOwned<vcl::TComponent> component(classes.Create(cls, FRoot.get()));
    component->SetName(base + std::to_string(n));
    FSelection.Select(component.get());
    return component.release();
}

std::vector<std::string> TFormDesigner::ComponentNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < FRoot->ComponentCount(); ++i)
        names.push_back(FRoot->Components(i)->Name());
    return names;
}

void TDesignNotifications::Register(toolsapi::IDesignNotification* listener) {
    if (!listener || std::ranges::find(FListeners, listener) != FListeners.end()) return;
    listener->_AddRef();
    FListeners.push_back(listener);
    for (const auto& tell : std::exchange(FTellNextRegistered, {}))
        tell(*listener);
}

void TDesignNotifications::Unregister(toolsapi::IDesignNotification* listener) {
    const auto found = std::ranges::find(FListeners, listener);
    if (found == FListeners.end()) return;
    FListeners.erase(found);
    listener->_Release();
}

TDesignNotifications::~TDesignNotifications() {
    for (toolsapi::IDesignNotification* listener : FListeners)
        listener->_Release();
}

TFormDesigner* TDesigners::Named(const std::string& root) const {
    for (const auto& designer : FDesigners)
        if (designer->GetRootClassName() == root) return designer.get();
    return nullptr;
}

TFormDesigner& TDesigners::Find(const std::string& root) const {
    if (TFormDesigner* designer = Named(root)) return *designer;
    throw vcl::EListError("No designer of " + root + " is open");
}

vcl::TComponent& TDesigners::FindItem(TFormDesigner& designer, const std::string& name) const {
    if (vcl::TComponent* item = designer.Root()->FindComponent(name)) return *item;
    throw vcl::EListError(designer.GetRootClassName() + " has no component " + name);
}

void TDesigners::ItemsModified(TFormDesigner& designer) {
    FNotifications.Notify(
        [&](toolsapi::IDesignNotification& listener) { listener.ItemsModified(&designer); });
}

void TDesigners::SelectionChanged(TFormDesigner& designer) {
    FNotifications.Notify([&](toolsapi::IDesignNotification& listener) {
        listener.SelectionChanged(&designer, &designer.Selection());
    });
}

void TDesigners::Open(const std::string& root) {
    if (Named(root)) throw vcl::EInvalidOperation("A designer of " + root + " is open already");
    FDesigners.push_back(std::make_unique<TFormDesigner>(root));
    FActive = FDesigners.back().get();
    FNotifications.Notify(
        [&](toolsapi::IDesignNotification& listener) { listener.DesignerOpened(FActive, false); });
}

void TDesigners::Activate(const std::string& root) {
    TFormDesigner& designer = Find(root);
    FActive = &designer;
    SelectionChanged(designer);
}

void TDesigners::SelectIn(const std::string& root) {
    TFormDesigner& designer = Find(root);
    designer.Selection().Select(designer.Root());
    SelectionChanged(designer);
}

void TDesigners::Delete(const std::string& root, const std::string& name) {
    TFormDesigner& designer = Find(root);
    vcl::TComponent& item = FindItem(designer, name);
    FNotifications.Notify(
        [&](toolsapi::IDesignNotification& listener) { listener.ItemDeleted(&designer, &item); });
    designer.Selection().Remove(&item);
    item.Free();
    designer.Selection().Select(designer.Root());
    SelectionChanged(designer);
}

void TDesigners::Modify(const std::string& root) { ItemsModified(Find(root)); }

void TDesigners::Rename(const std::string& root, const std::string& oldName,
                        const std::string& newName) {
    TFormDesigner& designer = Find(root);
    FindItem(designer, oldName).SetName(newName);
    ItemsModified(designer);
}

void TDesigners::Close(const std::string& root) {
    TFormDesigner& designer = Find(root);
    FNotifications.Notify([&](toolsapi::IDesignNotification& listener) {
        listener.DesignerClosed(&designer, false);
    });
    const bool wasActive = FActive == &designer;
    std::erase_if(FDesigners, [&](const auto& d) { return d.get() == &designer; });
    if (wasActive) FActive = FDesigners.empty() ? nullptr : FDesigners.back().get();
}

void TDesigners::Drop(vcl::TComponentClass cls) {
    if (!FActive) throw vcl::EInvalidOperation("No designer is active");
    TFormDesigner& designer = *FActive;
    if (cls) {
        vcl::TComponent* item = designer.Insert(cls, FClasses);
        FNotifications.Notify([&](toolsapi::IDesignNotification& listener) {
            listener.ItemInserted(&designer, item);
        });
    } else {
        designer.Selection().Select(designer.Root());
    }
    SelectionChanged(designer);
}

std::vector<TDesignerState> TDesigners::States() const {
    std::vector<TDesignerState> states;
    for (const auto& designer : FDesigners)
        states.push_back(
            {designer->GetRootClassName(), designer.get() == FActive, designer->ComponentNames()});
    return states;
}

void TDesigners::Clear() {
    FActive = nullptr;
    FDesigners.clear();
}

} // namespace ide
