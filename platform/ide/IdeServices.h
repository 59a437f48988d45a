// The IDE's services object (BorlandIDEServices): the main menu, the IDE notifiers and the
// package list. A service taken away by a fault is not answered.
#pragma once

#include "ide/Faults.h"

#include "CountedService.h"
#include "ToolsAPI.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ide {

class TIdeServices final
    : public toolsapi::TCountedService<toolsapi::IOTAServices, toolsapi::IOTAPackageServices,
                                       toolsapi::INTAServices> {
public:
    // `packages` lists the IDE's packages on each call.
    TIdeServices(const TFaults& faults, vcl::TMainMenu* mainMenu,
                 std::function<std::vector<std::string>()> packages);
    // Gives back the references on notifiers still registered.
    ~TIdeServices();

    vcl::HResult QueryInterface(const vcl::TGUID& iid, void** obj) override;

    // IOTAServices: an index is never given twice while the IDE runs. Removing an index that
    // is not registered does nothing.
    int32_t AddNotifier(toolsapi::IOTAIDENotifier* notifier) override;
    void RemoveNotifier(int32_t index) override;
    int32_t GetPackageCount() override;
    std::string GetPackageName(int32_t index) override;
    vcl::TMainMenu* GetMainMenu() override;

    int NotifierCount() const { return static_cast<int>(FNotifiers.size()); }
    // The index the next notifier added gets.
    int32_t NextIndex() const { return FNextIndex; }
    // Drops the notifiers registered with an index from `first` on, without a word to them: a
    // package that left one registered at its unload has freed it.
    void ForgetNotifiersFrom(int32_t first);
    // Tells each notifier in order of registration; one removed meanwhile is not told.
    void Notify(const std::function<void(toolsapi::IOTAIDENotifier&)>& tell);
    // Tells the next notifier added, inside AddNotifier, before the index is returned.
    void TellNextAdded(std::function<void(toolsapi::IOTAIDENotifier&)> tell);
    // The IDE's main menu is going.
    void ClearMainMenu() { FMainMenu = nullptr; }

private:
    const TFaults& FFaults;
    vcl::TMainMenu* FMainMenu;
    std::function<std::vector<std::string>()> FPackages;
    std::map<int32_t, toolsapi::IOTAIDENotifier*> FNotifiers;
    int32_t FNextIndex = 0;
    std::vector<std::function<void(toolsapi::IOTAIDENotifier&)>> FTellNextAdded;
};

} // namespace ide
