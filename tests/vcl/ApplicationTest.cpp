/*
 * Checks in what order the application runs posted messages, timers and modal loops, and what it
 * does with exceptions that escape from them. The tests post small closures that append to a log,
 * drive the pump or a modal loop, and compare the log with the expected sequence. Time moves only
 * when a test advances the virtual clock, so timer results are exact. The fixture clears the
 * handlers around each test, and a test that needs one sets it before pumping.
 */
#include "ApplicationFixture.h"
#include "SysUtils.h"
#include "Timer.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace vcl;

namespace {

class ApplicationLoop : public ApplicationFixture {
protected:
    // The closure keeps its own copy of the name but only a pointer to the fixture, so it must run
    // or be dropped before the log is destroyed; the fixture's TearDown pumps what is left.
    void Post(const std::string& name) {
        App().PostMessage([this, name] { log.push_back(name); });
    }
    std::vector<std::string> log;
};

TEST_F(ApplicationLoop, PumpRunsPendingInputInOrderAndLeavesWhatItPostsForTheNext) {
    Post("a");
    App().PostMessage([this] {
        log.push_back("b");
        // Posted while the pump is running, so it has to wait for the second ProcessMessages;
        // otherwise a handler that always posts again would keep one pump going forever.
        Post("posted by b");
    });
    Post("c");
    App().ProcessMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(App().HasPendingMessages());
    App().ProcessMessages();
    EXPECT_EQ(log.back(), "posted by b");
    EXPECT_FALSE(App().HasPendingMessages());
}

TEST_F(ApplicationLoop, NestedPumpTakesTheNextMessagesNeverTheRunningOne) {
    App().PostMessage([this] {
        log.push_back("outer begins");
        // The running message is already out of the queue: the inner pump takes b and c, and
        // nothing remains for the outer one when it resumes.
        App().ProcessMessages();
        log.push_back("outer ends");
    });
    Post("b");
    Post("c");
    App().ProcessMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "b", "c", "outer ends"}));
}

TEST_F(ApplicationLoop, ExceptionEscapingAHandlerIsReportedAndTheLoopGoesOn) {
    std::vector<std::string> reported;
    App().OnException = [&](const Exception& e) {
        reported.push_back(std::string(e.ClassName()) + ": " + e.Message());
    };
    App().PostMessage([] { throw EInvalidOperation("from input"); });
    // An error from outside the library's hierarchy reaches OnException as a plain Exception that
    // carries the what() text.
    App().PostMessage([] { throw std::runtime_error("not the library's"); });
    Post("after");
    auto* timer = new TTimer(nullptr);
    timer->SetInterval(10);
    timer->OnTimer = [](TObject*) { throw EConvertError("from a timer"); };
    App().AdvanceTime(10);
    timer->Free();
    // One pump at 10 ms: the due timer first, then the input.
    EXPECT_EQ(reported, (std::vector<std::string>{"EConvertError: from a timer",
                                                  "EInvalidOperation: from input",
                                                  "Exception: not the library's"}));
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

TEST_F(ApplicationLoop, UnhandledReportGoesToStandardError) {
    testing::internal::CaptureStderr();
    // The fixture has set OnException to null, so the report takes the default way out.
    App().HandleException(EReadError("bad line"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Exception: EReadError: bad line\n");
}

TEST_F(ApplicationLoop, ModalLoopTakesInputOneMessageAtATimeUntilDone) {
    bool closed = false;
    int levelInside = 0;
    Post("typed");
    App().PostMessage([&] {
        levelInside = App().ModalLevel();
        closed = true;
    });
    Post("after close");
    // The end condition is tested between messages: the second one sets closed, the loop returns,
    // and "after close" stays queued for the next ordinary pump.
    App().RunModalLoop([&] { return closed; }, "Form_Test");
    EXPECT_EQ(levelInside, 1);
    EXPECT_EQ(App().ModalLevel(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"typed"}));
    App().ProcessMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"typed", "after close"}));
}

TEST_F(ApplicationLoop, ModalLoopThatNoInputCanEndRaisesNamingTheForm) {
    int idleCalls = 0;
    struct IdleCase {
        const char* what;
        std::function<bool()> idle;
    };
    const IdleCase cases[] = {
        {"no idle handler", nullptr},
        {"idle handler that gives input, then says none is left",
         [&] {
             // The first call posts a message and returns true, so the loop goes on and runs it;
             // the second returns false with the queue empty, and the loop raises.
             if (++idleCalls > 1) return false;
             Post("from idle");
             return true;
         }},
    };
    for (const IdleCase& c : cases) {
        SCOPED_TRACE(c.what);
        App().OnIdle = c.idle;
        try {
            App().RunModalLoop([] { return false; }, "Form_VornConfig");
            ADD_FAILURE() << "the loop returned";
        } catch (const EInvalidOperation& e) {
            EXPECT_EQ(e.Message(),
                      "Form_VornConfig is still modal and no input is left to close it");
        }
        // The level must drop back even when the loop is left by an exception, or the next case
        // would start one level deep.
        EXPECT_EQ(App().ModalLevel(), 0);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"from idle"}));
}

TEST_F(ApplicationLoop, NewClockKeepsTheTimeTimersHaveLeft) {
    std::vector<int64_t> fired;
    auto* timer = new TTimer(nullptr);
    timer->SetInterval(250);
    timer->OnTimer = [&](TObject*) { fired.push_back(App().Now()); };
    App().AdvanceTime(100);
    auto later = std::make_unique<TVirtualClock>();
    later->Advance(5000);
    App().SetClock(std::move(later));
    // 100 of the 250 ms had passed, so 150 are left when the new clock starts at 5000. The timer
    // fires at 5150, within the advance to 5200, and its next turn at 5400 is not reached.
    App().AdvanceTime(200);
    timer->Free();
    EXPECT_EQ(fired, (std::vector<int64_t>{5150}));
    EXPECT_THROW(App().SetClock(nullptr), EInvalidOperation);
    EXPECT_THROW(App().AdvanceTime(-1), EInvalidOperation);
}

} // namespace
