// Each fault takes one part of the IDE away and leaves the rest.
#include "IdeFixture.h"

#include "ComponentDesigner.h"
#include "DeskUtil.h"
#include "Menus.h"
#include "ToolsAPI.h"
#include "TypInfo.h"

namespace {

using FaultsTest = IdeFixture;

// Null without INTAServices, so a fault in that service hides the menu too, which DependsOn allows
// for. The service reference is released on return, while the menu is handed out as a plain
// pointer.
vcl::TMainMenu* MainMenu() {
    toolsapi::TServiceRef<toolsapi::INTAServices> services;
    return toolsapi::GetService(services) ? services->GetMainMenu() : nullptr;
}

// The caption must match exactly. Without a main menu the loop ends before its first step and the
// result is null.
vcl::TMenuItem* TopMenu(const std::string& caption) {
    vcl::TMainMenu* menu = MainMenu();
    for (int i = 0; menu && i < menu->Items()->Count(); ++i)
        if (menu->Items()->Items(i)->Caption() == caption) return menu->Items()->Items(i);
    return nullptr;
}

// Whether the part the fault names is there, as the add-in looks for it.
bool PartThere(const std::string& fault) {
    // The branches below use appBuilder without a null check. That holds because DependsOn ties
    // every part to the AppBuilder fault, so no other part is asked for while it is set.
    vcl::TComponent* appBuilder = vcl::Application->FindComponent("AppBuilder");
    if (fault == "AppBuilder") return appBuilder;
    if (fault == "TabControl" || fault == "Palette" || fault == "PaletteBar")
        return appBuilder->FindComponent(fault);
    if (fault == "MainMenu") return MainMenu();
    if (fault == "ViewMenu") return TopMenu("View");
    if (fault == "ViewObjTreeViewItem") {
        // The item is found by its component name through the menu's owner, then must also hang
        // under View. MainMenu() is not checked here, so callers must not ask while the menu or
        // its service is gone.
        vcl::TComponent* item = MainMenu()->Owner()->FindComponent(fault);
        return item && dynamic_cast<vcl::TMenuItem*>(item)->Parent() == TopMenu("View");
    }
    if (fault == "INTAServices") {
        toolsapi::TServiceRef<toolsapi::INTAServices> s;
        return toolsapi::GetService(s);
    }
    if (fault == "IOTAServices") {
        toolsapi::TServiceRef<toolsapi::IOTAServices> s;
        return toolsapi::GetService(s);
    }
    if (fault == "IOTAPackageServices") {
        toolsapi::TServiceRef<toolsapi::IOTAPackageServices> s;
        return toolsapi::GetService(s);
    }
    // The name itself is tested for being set; nothing is registered by this check.
    if (fault == "RegisterFieldAddress") return static_cast<bool>(toolsapi::RegisterFieldAddress);
    if (fault == "UnregisterFieldAddress")
        return static_cast<bool>(toolsapi::UnregisterFieldAddress);
    if (fault == "ActiveDesigner") return static_cast<bool>(toolsapi::ActiveDesigner());
    if (fault == "Selector")
        return vcl::GetObjectProp(appBuilder->FindComponent("Palette"), "Selector");
    // A fault without a branch above must fail loudly: false alone would satisfy the checks that
    // expect the part to be gone.
    ADD_FAILURE() << "no check for " << fault;
    return false;
}

// Parts found through another part go with it.
bool DependsOn(const std::string& part, const std::string& fault) {
    if (fault == "AppBuilder" || (fault == "Palette" && part == "Selector")) return true;
    // The prefix covers ViewMenu and ViewObjTreeViewItem. Under the ViewMenu fault the item is
    // excused but MainMenu must still be there.
    const bool menuPart = part == "MainMenu" || part.starts_with("View");
    return ((fault == "MainMenu" || fault == "INTAServices") && menuPart) ||
           (fault == "ViewMenu" && part == "ViewObjTreeViewItem");
}

TEST_F(FaultsTest, EachFaultTakesAwayItsPartOnly) {
    Start(SmallPalette);
    for (const std::string& fault : ide::FaultNames())
        EXPECT_TRUE(PartThere(fault)) << fault;
    EXPECT_EQ(Ide.OutstandingServiceRefs(), 0);
    // PartThere looks through process-wide objects such as vcl::Application, so the fixture's IDE
    // quits before others start, and each of those quits before the next round.
    Ide.Quit();

    for (const std::string& fault : ide::FaultNames()) {
        ide::TIde faulted;
        ide::TIdeOptions options;
        options.Root = Root;
        options.Faults = {*ide::FindFault(fault)};
        faulted.Start(options);
        EXPECT_FALSE(PartThere(fault)) << fault;
        for (const std::string& other : ide::FaultNames())
            if (other != fault && !DependsOn(other, fault)) {
                EXPECT_TRUE(PartThere(other)) << fault << " took " << other;
            }
        faulted.Quit();
    }
}

TEST_F(FaultsTest, AFaultSwitchedWhileTheIdeRunsTakesItsPartAwayAndGivesItBack) {
    Start(SmallPalette);
    const std::vector<std::string> viewMenu = Ide.ViewMenuCaptions();
    for (const std::string& name : ide::FaultNames()) {
        const ide::TFault fault = *ide::FindFault(name);
        Ide.SetFault(fault, true);
        EXPECT_FALSE(PartThere(name)) << name;
        // Exactly this fault is set, since each round switches its own off again before the next
        // begins.
        EXPECT_EQ(Ide.Faults(), ide::TFaults{fault}) << name;
        Ide.SetFault(fault, false);
        EXPECT_TRUE(PartThere(name)) << name;
    }
    EXPECT_TRUE(Ide.Faults().Empty());
    // Comparing the whole list also checks that the returned items are back in their old order.
    EXPECT_EQ(Ide.ViewMenuCaptions(), viewMenu);
}

TEST_F(FaultsTest, AHiddenPaletteStillServesDrops) {
    // The fault hides the palette from a lookup by name, while choosing a tool and dropping it go
    // on working.
    Start(SmallPalette, {ide::fault::Palette});
    Ide.OpenDesigner("TForm1");
    Ide.SelectPaletteTool("TButton");
    Ide.Drop();
    EXPECT_EQ(Ide.Designers()[0].Components, std::vector<std::string>{"Button1"});
}

TEST(FaultNamesTest, OnlyTheExactNameFindsAFault) {
    EXPECT_EQ(ide::FindFault("ViewObjTreeViewItem"), ide::fault::ViewObjTreeViewItem);
    // A name of no fault, a wrong case, a trailing space and an empty name: all give an empty
    // result, which callers must test before they dereference it.
    for (const char* name : {"Keyboard", "palette", "Palette ", ""})
        EXPECT_FALSE(ide::FindFault(name)) << name;
}

} // namespace
