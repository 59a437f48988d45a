/*
 * Checks that creating a dockable window fills the caller's variable and registers its address
 * with the desktop, that freeing it undoes both, and that a refused registration leaves the
 * variable empty. The desktop is played by two global hooks, which the fixture sets before each
 * test.
 */
#include "DeskUtil.h"
#include "SysUtils.h"
#include "host/Vorn_BaseDock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vorn;

namespace {

// The desktop's routines as the IDE sets them, restored when the test ends.
struct DesktopHooks : ::testing::Test {
    std::vector<void*> registered;

    DesktopHooks() {
        toolsapi::RegisterFieldAddress = [this](const std::string&, void* address) {
            registered.push_back(address);
        };
        toolsapi::UnregisterFieldAddress = [this](void* address) {
            std::erase(registered, address);
        };
    }
    ~DesktopHooks() override {
        // The hooks hold a pointer to this fixture, so they must not outlive it.
        toolsapi::RegisterFieldAddress = nullptr;
        toolsapi::UnregisterFieldAddress = nullptr;
    }
};

TEST_F(DesktopHooks, CreateRegistersTheVariableAndFreeUnregistersItBeforeTheWindowGoes) {
    TVorn_BaseDockForm* form = nullptr;
    CreateDockableForm(form, &TVorn_BaseDockForm::StaticClass());
    ASSERT_NE(form, nullptr);
    // What is registered is the address of the variable, not that of the window.
    EXPECT_EQ(registered, std::vector<void*>{&form});
    FreeDockableForm(form);
    EXPECT_EQ(form, nullptr);
    EXPECT_TRUE(registered.empty());
}

TEST_F(DesktopHooks, ARegistrationThatRaisesFreesTheWindowAndLeavesTheVariableEmpty) {
    // Takes the place of the fixture's hook for this test; the fixture's destructor clears it as
    // well.
    toolsapi::RegisterFieldAddress = [](const std::string&, void*) {
        throw vcl::Exception("the desktop refuses the window");
    };
    TVorn_BaseDockForm* form = nullptr;
    EXPECT_THROW(CreateDockableForm(form, &TVorn_BaseDockForm::StaticClass()), vcl::Exception);
    EXPECT_EQ(form, nullptr);
}

} // namespace
