#include "ViewerFixture.h"

#include <sys/stat.h>

using namespace dbugintf;

using SendDebugExTest = ViewerFixture;

TEST_F(SendDebugExTest, StartsTheViewerBesideTheModuleAndDeliversInOrder) {
    struct Case {
        TMsgDlgType type;
        std::string text;
        std::string line;
    };
    const std::vector<Case> cases = {
        {mtInformation, "[  QX  ]>>>>  Start", "mtInformation\t[  QX  ]>>>>  Start"},
        {mtWarning, "a\ttab", "mtWarning\ta\ttab"},
        {mtError, "", "mtError\t"},
        {mtConfirmation, "second last", "mtConfirmation\tsecond last"},
        {mtCustom, std::string(100000, 'x'), "mtCustom\t" + std::string(100000, 'x')},
    };
    const auto startsBefore = StartAttempts();
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SendDebugEx(c.text, c.type);
        expected.push_back(c.line);
    }
    // Each call returns after the viewer wrote the line, over the one kept connection.
    EXPECT_EQ(Lines(outPath), expected);
    EXPECT_EQ(StartAttempts() - startsBefore, 1u);
}

TEST_F(SendDebugExTest, QuitRemovesTheSocketAndTheNextMessageStartsAFreshViewer) {
    SendDebugEx("before", mtInformation);
    ASSERT_TRUE(Exists(socketPath));

    EXPECT_TRUE(StopViewer(socketPath));
    EXPECT_FALSE(Exists(socketPath));
    EXPECT_FALSE(StopViewer(socketPath));

    // The kept connection is now broken: the client must notice and start another viewer.
    SendDebugEx("after", mtInformation);
    EXPECT_EQ(Lines(outPath),
              (std::vector<std::string>{"mtInformation\tbefore", "mtInformation\tafter"}));
}

TEST_F(SendDebugExTest, AFailedStartIsNotRetriedOnEveryCall) {
    // A program that runs but never serves, and one that cannot be executed at all.
    const std::string counter = folder + "/starts";
    const std::string script = folder + "/fake-viewer";
    std::ofstream(script) << "#!/bin/sh\necho started >> '" << counter << "'\n";
    ::chmod(script.c_str(), 0700);

    for (const std::string& program : {script, folder + "/missing"}) {
        SCOPED_TRACE(program);
        // A fresh socket path gives the client a fresh start.
        ::setenv("GDEBUG_SOCKET", (program + ".sock").c_str(), 1);
        ::setenv("GDEBUG_PATH", program.c_str(), 1);
        const auto startsBefore = StartAttempts();
        for (int i = 0; i < 3; ++i)
            SendDebugEx("lost", mtInformation);
        EXPECT_EQ(StartAttempts() - startsBefore, 1u);
    }
    EXPECT_EQ(Lines(counter), std::vector<std::string>{"started"});
}
