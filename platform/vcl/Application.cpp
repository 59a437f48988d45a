/*
 * Runs posted messages and timers on whichever thread pumps, against a clock that can be virtual
 * or real. ProcessMessages, AdvanceTime and RunModalLoop all fire the due timers first and then
 * take messages from the front of the queue. Handlers may post, pump or change timers while they
 * run, so the loops recognise entries by serial and arming numbers instead of holding on to
 * positions. Handlers run through RunGuarded, which keeps a failing one from ending the pump.
 */
#include "Application.h"

#include "Published.h"
#include "Timer.h"

#include <algorithm>
#include <iostream>
#include <thread>
#include <tuple>

namespace vcl {

namespace {
// Timers in the order they fall due; of two due together, the one armed first.
template <class T> bool DueFirst(const T& a, const T& b) {
    // Two timers due at 100 with armings 7 and 9 fire in that order. Arming numbers are unique, so
    // there are no ties.
    return std::tie(a.Due, a.Arming) < std::tie(b.Due, b.Arming);
}
} // namespace

TClock::~TClock() = default;

void TVirtualClock::Advance(int64_t ms) {
    if (ms < 0) throw EInvalidOperation("Time cannot go back (" + std::to_string(ms) + " ms)");
    FNow += ms;
}

// The steady clock is unaffected by changes to the system's date or time, so timers do not jump
// with them.
int64_t TSystemClock::NowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 FStart)
        .count();
}

const TClassInfo& TApplication::StaticClass() {
    static const TClassInfo info = TClassBuilder<TApplication>("TApplication").Build();
    return info;
}

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner), FClock(std::make_unique<TVirtualClock>()) {}

// The owned components go first, while the timer schedule they leave is still here.
TApplication::~TApplication() { DestroyComponents(); }

void TApplication::SetClock(std::unique_ptr<TClock> clock) {
    if (!clock) throw EInvalidOperation("The application cannot run without a clock");
    // Read while the old clock is still in place. A timer due at 1500 when the old clock shows
    // 1000 and the new one 0 is shifted by -1000 to 500, and still has 500 ms left.
    const int64_t shift = clock->NowMs() - Now();
    for (TScheduledTimer& t : FTimers)
        t.Due += shift;
    FClock = std::move(clock);
}

void TApplication::PostMessage(std::function<void()> message) {
    FMessages.push_back({FNextSerial++, std::move(message)});
}

void TApplication::ProcessMessages() {
    // With FNextSerial at 5, this pump runs serials up to 4; what a timer or message posts
    // meanwhile gets 5 or more and waits. That keeps a message that reposts itself from holding
    // the pump forever. A serial, unlike a count, stays right when a nested pump has already taken
    // some messages.
    const uint64_t pendingBefore = FNextSerial;
    FireDueTimers();
    while (!FMessages.empty() && FMessages.front().Serial < pendingBefore)
        RunNextMessage();
}

void TApplication::HandleMessage() {
    FireDueTimers();
    if (!FMessages.empty()) RunNextMessage();
}

void TApplication::RunNextMessage() {
    // Taken off the queue before it runs, so a nested pump goes on with the next one.
    std::function<void()> message = std::move(FMessages.front().Run);
    FMessages.pop_front();
    RunGuarded(message);
}

void TApplication::FireDueTimers() {
    const int64_t now = Now();
    std::vector<TScheduledTimer> due;
    // Works on a copy, because handlers can add and remove entries in FTimers while the loop runs.
    std::copy_if(FTimers.begin(), FTimers.end(), std::back_inserter(due),
                 [now](const TScheduledTimer& t) { return t.Due <= now; });
    std::sort(due.begin(), due.end(), DueFirst<TScheduledTimer>);
    for (const TScheduledTimer& d : due) {
        // An earlier handler (or a nested pump) may have disarmed, re-armed or freed it.
        auto it = std::find_if(FTimers.begin(), FTimers.end(),
                               [&d](const TScheduledTimer& t) { return t.Arming == d.Arming; });
        if (it == FTimers.end()) continue;
        TTimer* timer = it->Timer;
        // Re-armed before the handler runs, so a handler that disarms or reschedules its timer has
        // the last word. The next due time counts from this pump and not from the missed one: with
        // an interval of 100, due at 100 and pumped at 350, it fires once and is next due at 450.
        ScheduleTimer(timer, now + timer->Interval());
        RunGuarded([timer] { timer->Fire(); });
    }
}

void TApplication::AdvanceTime(int64_t ms) {
    if (ms < 0) throw EInvalidOperation("Time cannot go back (" + std::to_string(ms) + " ms)");
    const int64_t end = Now() + ms;
    // The next timer is looked up again after each pump, since firing re-arms it and may move the
    // entries. Advancing 100 ms from 0 with a 40 ms timer due at 40 pumps at 40, 80 and 100.
    for (const TScheduledTimer* next = NextTimer(); next && next->Due <= end; next = NextTimer()) {
        WaitUntil(next->Due);
        ProcessMessages();
    }
    WaitUntil(end);
    ProcessMessages();
}

void TApplication::WaitUntil(int64_t time) {
    const int64_t span = time - Now();
    // A timer may already be overdue, and the clock must not be asked to go back.
    if (span <= 0) return;
    if (auto* virtualClock = dynamic_cast<TVirtualClock*>(FClock.get()))
        virtualClock->Advance(span);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(span));
}

void TApplication::RunModalLoop(const std::function<bool()>& done, const std::string& what) {
    // Lowers the level again on every way out, including the exception thrown below.
    struct TLevel {
        int& Level;
        explicit TLevel(int& level) : Level(level) { ++Level; }
        ~TLevel() { --Level; }
    } level(FModalLevel);
    while (!done()) {
        // A timer that is not yet due does not count as pending. OnIdle returning true only sends
        // the loop round again, without a sleep, so any waiting has to happen inside OnIdle. What
        // OnIdle throws is not guarded and leaves the loop.
        if (HasPendingMessages() || TimerDue())
            HandleMessage();
        else if (!OnIdle || !OnIdle())
            throw EInvalidOperation(what + " is still modal and no input is left to close it");
    }
}

void TApplication::HandleException(const std::exception& error) {
    // OnException takes the library's own Exception, so any other std::exception is wrapped with
    // its what() text and reported under the wrapper's class name.
    const auto* known = dynamic_cast<const Exception*>(&error);
    const Exception wrapped(error.what());
    const Exception& reported = known ? *known : wrapped;
    if (OnException && !Destroying())
        OnException(reported);
    else
        std::cerr << "Exception: " << reported.ClassName() << ": " << reported.Message() << "\n";
}

void TApplication::RunGuarded(const std::function<void()>& handler) {
    try {
        // Only exceptions derived from std::exception are caught; anything else thrown, or an
        // exception from OnException itself, goes on to the pump's caller.
        handler();
    } catch (const std::exception& error) {
        HandleException(error);
    }
}

void TApplication::ScheduleTimer(TTimer* timer, int64_t due) {
    auto it = std::find_if(FTimers.begin(), FTimers.end(),
                           [timer](const TScheduledTimer& t) { return t.Timer == timer; });
    // A timer has at most one entry, so scheduling it again replaces the old due time. The fresh
    // arming number makes a pump that had already picked the old arming skip it.
    if (it == FTimers.end()) it = FTimers.insert(FTimers.end(), {timer, 0, 0});
    it->Due = due;
    it->Arming = FNextArming++;
}

void TApplication::UnscheduleTimer(TTimer* timer) {
    std::erase_if(FTimers, [timer](const TScheduledTimer& t) { return t.Timer == timer; });
}

const TApplication::TScheduledTimer* TApplication::NextTimer() const {
    // The pointer leads into FTimers and holds only until a timer is next scheduled or
    // unscheduled.
    auto it = std::min_element(FTimers.begin(), FTimers.end(), DueFirst<TScheduledTimer>);
    return it == FTimers.end() ? nullptr : &*it;
}

bool TApplication::TimerDue() const {
    const TScheduledTimer* next = NextTimer();
    return next && next->Due <= Now();
}

TApplication* Application = nullptr;

namespace {
// Makes the application when the library is loaded and frees it, with all it owns, at unload.
struct TApplicationLifetime {
    TApplicationLifetime() { Application = new TApplication(nullptr); }
    ~TApplicationLifetime() {
        // The global is cleared only afterwards, so components destroyed along with the
        // application can still reach it.
        Application->Free();
        Application = nullptr;
    }
    TApplicationLifetime(const TApplicationLifetime&) = delete;
    TApplicationLifetime& operator=(const TApplicationLifetime&) = delete;
} applicationLifetime;
} // namespace

} // namespace vcl
