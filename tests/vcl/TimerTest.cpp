/*
 * Drives TTimer on virtual time and compares the moments at which its events arrive. AdvanceTime
 * moves the clock and delivers due events on the way, so handlers see exact times such as 250 and
 * 500, whereas Advance on the clock itself leaves them to the next message pump. MakeTimer's
 * handler appends to the shared fired list, unless a test replaces OnTimer with its own.
 */
#include "Timer.h"
#include "ApplicationFixture.h"
#include "Classes.h"

#include <string>
#include <vector>

using namespace vcl;

namespace {

class Timer : public ApplicationFixture {
protected:
    // A timer owned by `owner` that notes the time of each of its events.
    TTimer* MakeTimer(uint32_t interval, bool disableInHandler) {
        auto* timer = new TTimer(&owner);
        timer->SetInterval(interval);
        timer->OnTimer = [this, timer, disableInHandler](TObject* sender) {
            EXPECT_EQ(sender, timer);
            fired.push_back(App().Now());
            // Disabling here makes the timer one-shot until it is enabled again.
            if (disableInHandler) timer->SetEnabled(false);
        };
        return timer;
    }
    TComponent owner{nullptr};
    std::vector<int64_t> fired;
};

TEST_F(Timer, HandlerThatDisablesGetsOneEventPerArming) {
    TTimer* timer = MakeTimer(250, true);
    App().AdvanceTime(1000);
    EXPECT_EQ(fired, (std::vector<int64_t>{250}));
    EXPECT_FALSE(timer->Enabled());
    timer->SetEnabled(true);
    App().AdvanceTime(1000);
    EXPECT_EQ(fired, (std::vector<int64_t>{250, 1250}));
}

TEST_F(Timer, TimerLeftEnabledFiresEveryIntervalUntilDisabled) {
    TTimer* timer = MakeTimer(250, false);
    App().AdvanceTime(1000);
    EXPECT_EQ(fired, (std::vector<int64_t>{250, 500, 750, 1000}));
    timer->SetEnabled(false);
    App().AdvanceTime(1000);
    EXPECT_EQ(fired.size(), 4u);
}

// What happens to a countdown started at 0 when the timer is touched at 100.
struct TouchCase {
    const char* what;
    void (*touch)(TTimer&);
    int64_t firesAt;
};

TEST_F(Timer, EnablingAnEnabledTimerKeepsTheCountdownWhileANewIntervalRestartsIt) {
    // Setting a value the timer already has leaves the due time at 250. Off and on restarts the
    // count, 100 + 250 = 350, and so does a new interval, 100 + 300 = 400.
    const TouchCase cases[] = {
        {"untouched", [](TTimer&) {}, 250},
        {"enabled again", [](TTimer& t) { t.SetEnabled(true); }, 250},
        {"same interval again", [](TTimer& t) { t.SetInterval(250); }, 250},
        {"disabled and enabled",
         [](TTimer& t) {
             t.SetEnabled(false);
             t.SetEnabled(true);
         },
         350},
        {"new interval", [](TTimer& t) { t.SetInterval(300); }, 400},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.what);
        fired.clear();
        // A fresh clock puts each case back at time 0, and must be in place before the timer is
        // armed.
        App().SetClock(std::make_unique<TVirtualClock>());
        TTimer* timer = MakeTimer(250, true);
        App().AdvanceTime(100);
        c.touch(*timer);
        App().AdvanceTime(1000);
        EXPECT_EQ(fired, (std::vector<int64_t>{c.firesAt}));
        timer->Free();
    }
}

TEST_F(Timer, FiresOnlyWhenTheLoopRunsAndOnceForAnOverduePump) {
    MakeTimer(100, false);
    // Skips past three due times without running the loop. The pump then delivers one event at
    // 350, and the next is counted from there: 350 + 100 = 450.
    static_cast<TVirtualClock&>(App().Clock()).Advance(350);
    EXPECT_TRUE(fired.empty());
    App().ProcessMessages();
    EXPECT_EQ(fired, (std::vector<int64_t>{350}));
    App().AdvanceTime(100);
    EXPECT_EQ(fired, (std::vector<int64_t>{350, 450}));
}

TEST_F(Timer, TimersFireInTheOrderTheyFallDue) {
    std::vector<std::string> order;
    for (auto [name, interval] : {std::pair{"A", 300u}, std::pair{"B", 200u}}) {
        auto* timer = new TTimer(&owner);
        timer->SetInterval(interval);
        timer->OnTimer = [&order, n = std::string(name)](TObject*) {
            order.push_back(n + std::to_string(App().Now()));
        };
    }
    App().AdvanceTime(600);
    // Both are due at 600; A, created first and last re-armed at 300 against B's 400, goes first.
    EXPECT_EQ(order, (std::vector<std::string>{"B200", "A300", "B400", "A600", "B600"}));
}

TEST_F(Timer, TimerFreedByAnotherDueTimerDoesNotFire) {
    TTimer* first = MakeTimer(100, false);
    TTimer* second = MakeTimer(100, false);
    // Both are due at 100. The later events at 200 and 300 call FreeAndNil on a pointer that is
    // already null.
    first->OnTimer = [&](TObject*) { FreeAndNil(second); };
    App().AdvanceTime(300);
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(fired.empty());
}

TEST_F(Timer, LoadingOnlyRecordsSettingsAndLoadedArms) {
    auto* timer = new TTimer(nullptr);
    timer->SetLoading(true);
    timer->SetInterval(250);
    timer->OnTimer = [this](TObject*) { fired.push_back(App().Now()); };
    App().AdvanceTime(500);
    EXPECT_TRUE(fired.empty());
    // The countdown starts here at 500, not at SetInterval, hence 750.
    timer->Loaded();
    App().AdvanceTime(250);
    EXPECT_EQ(fired, (std::vector<int64_t>{750}));
    timer->Free();
}

TEST_F(Timer, HandlerAssignedToAnArmedTimerRunsAtTheNextDueTime) {
    auto* timer = new TTimer(&owner);
    timer->SetInterval(200);
    // The due time at 200 passes without a handler, yet the period keeps running, so events come
    // at 400 and 600.
    App().AdvanceTime(300);
    timer->OnTimer = [this](TObject*) { fired.push_back(App().Now()); };
    App().AdvanceTime(300);
    EXPECT_EQ(fired, (std::vector<int64_t>{400, 600}));
}

TEST_F(Timer, FiresWhileAModalLoopWaitsForInput) {
    bool closed = false;
    TTimer* timer = MakeTimer(250, true);
    timer->OnTimer = [&](TObject*) { closed = true; };
    // Moves time past 250 from inside the modal loop; closed turns true only if that loop also
    // delivers timer events.
    App().PostMessage([] { static_cast<TVirtualClock&>(App().Clock()).Advance(300); });
    App().RunModalLoop([&] { return closed; }, "Form_Test");
    EXPECT_TRUE(closed);
}

} // namespace
