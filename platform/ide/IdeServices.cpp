/*
 * Serves packages the IDE's main menu, package list and notifier registration from one object,
 * asking the fault set again on each request. Notifiers sit in a map keyed by a rising index, so
 * walking the map follows the order of registration. AddNotifier takes one reference, which
 * RemoveNotifier or the destructor gives back.
 */
#include "ide/IdeServices.h"

#include "SysUtils.h"

#include <utility>

namespace ide {

// The faults are kept by reference: the set must outlive this object, and later changes to it take
// effect here.
TIdeServices::TIdeServices(const TFaults& faults, vcl::TMainMenu* mainMenu,
                           std::function<std::vector<std::string>()> packages)
    : FFaults(faults), FMainMenu(mainMenu), FPackages(std::move(packages)) {}

TIdeServices::~TIdeServices() {
    for (const auto& [index, notifier] : FNotifiers)
        notifier->_Release();
}

vcl::HResult TIdeServices::QueryInterface(const vcl::TGUID& iid, void** obj) {
    const bool faulted =
        (iid == toolsapi::INTAServices::IID && FFaults.Contains(fault::INTAServices)) ||
        (iid == toolsapi::IOTAServices::IID && FFaults.Contains(fault::IOTAServices)) ||
        (iid == toolsapi::IOTAPackageServices::IID && FFaults.Contains(fault::IOTAPackageServices));
    if (faulted) {
        *obj = nullptr;
        return vcl::E_NOINTERFACE;
    }
    return TCountedService::QueryInterface(iid, obj);
}

int32_t TIdeServices::AddNotifier(toolsapi::IOTAIDENotifier* notifier) {
    if (!notifier) throw vcl::EInvalidOperation("AddNotifier: no notifier");
    notifier->_AddRef();
    FNotifiers[FNextIndex] = notifier;
    // The list is emptied before the calls, so a callback that calls TellNextAdded again waits for
    // the following notifier.
    for (const auto& tell : std::exchange(FTellNextAdded, {}))
        tell(*notifier);
    return FNextIndex++;
}

void TIdeServices::TellNextAdded(std::function<void(toolsapi::IOTAIDENotifier&)> tell) {
    FTellNextAdded.push_back(std::move(tell));
}

void TIdeServices::RemoveNotifier(int32_t index) {
    const auto found = FNotifiers.find(index);
    if (found == FNotifiers.end()) return;
    toolsapi::IOTAIDENotifier* notifier = found->second;
    // Erased before the release, which may destroy the notifier.
    FNotifiers.erase(found);
    notifier->_Release();
}

void TIdeServices::ForgetNotifiersFrom(int32_t first) {
    // With indexes 0, 2 and 5 registered and `first` 3, only 5 is dropped.
    FNotifiers.erase(FNotifiers.lower_bound(first), FNotifiers.end());
}

int32_t TIdeServices::GetPackageCount() { return static_cast<int32_t>(FPackages().size()); }

std::string TIdeServices::GetPackageName(int32_t index) {
    // One copy serves both the range check and the read.
    const auto packages = FPackages();
    if (index < 0 || index >= static_cast<int32_t>(packages.size()))
        throw vcl::EListError("Package index out of bounds (" + std::to_string(index) + ")");
    return packages[index];
}

vcl::TMainMenu* TIdeServices::GetMainMenu() {
    return FFaults.Contains(fault::MainMenu) ? nullptr : FMainMenu;
}

void TIdeServices::Notify(const std::function<void(toolsapi::IOTAIDENotifier&)>& tell) {
    // Iterating over a copy lets a notifier add or remove others while being told; one added
    // meanwhile waits for the next Notify.
    const auto notifiers = FNotifiers;
    for (const auto& [index, notifier] : notifiers)
        if (FNotifiers.contains(index)) tell(*notifier);
}

} // namespace ide
