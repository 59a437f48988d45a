// Gives each test the global application on a fresh virtual clock, with no handlers and no
// input left over from another test.
#pragma once

#include "Application.h"

#include <gtest/gtest.h>

class ApplicationFixture : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        while (vcl::Application->HasPendingMessages())
            vcl::Application->ProcessMessages();
        Reset();
    }
    static vcl::TApplication& App() { return *vcl::Application; }

private:
    static void Reset() {
        App().SetClock(std::make_unique<vcl::TVirtualClock>());
        App().OnIdle = nullptr;
        App().OnException = nullptr;
        App().ResetTerminated();
    }
};
