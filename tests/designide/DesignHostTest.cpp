// The routines the add-in calls by name reach the installed IDE, and do nothing without one.
#include "DesignHost.h"
#include "Classes.h"
#include "DeskUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace toolsapi;

namespace {

// Calls each routine once, as an add-in would.
void CallEveryRoutine() {
    RegisterDesignNotification(nullptr);
    UnregisterDesignNotification(nullptr);
    RegisterDesktopFormClass(&vcl::TComponent::StaticClass(), "VornPalette", "VornPalette");
    FocusWindow(nullptr);
    // The recording hook returns an empty reference too, so this check holds in all three rounds,
    // with a host and without.
    EXPECT_FALSE(ActiveDesigner());
}

// Three rounds of the same calls, before, during and after a host is installed, share one list.
// Five entries in the end mean that only the middle round reached the hooks.
TEST(DesignHostTest, RoutinesForwardToTheInstalledHostAndDoNothingWithout) {
    CallEveryRoutine(); // no host: nothing happens, nothing fails

    std::vector<std::string> calls;
    TDesignHost host;
    host.RegisterDesignNotification = [&](IDesignNotification*) { calls.push_back("register"); };
    host.UnregisterDesignNotification = [&](IDesignNotification*) {
        calls.push_back("unregister");
    };
    host.RegisterDesktopFormClass = [&](vcl::TComponentClass cls, const std::string& name,
                                        const std::string& instance) {
        // The class reference is used here, so the entry also proves that the class and both
        // strings arrive in their places.
        calls.push_back("desktop " + cls->ClassName() + " " + name + " " + instance);
    };
    host.FocusWindow = [&](vcl::TWinControl*) { calls.push_back("focus"); };
    host.ActiveDesigner = [&] {
        calls.push_back("designer");
        return TServiceRef<IComponentDesigner>();
    };
    SetDesignHost(host);
    CallEveryRoutine();
    // The hooks refer to the local list, so they have to be removed before this test returns.
    ClearDesignHost();
    CallEveryRoutine();

    const std::vector<std::string> expected = {"register", "unregister",
                                               "desktop TComponent VornPalette VornPalette",
                                               "focus", "designer"};
    EXPECT_EQ(calls, expected);
}

} // namespace
