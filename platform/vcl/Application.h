// The application object: executable name, terminated state, clocks, the message queue of
// posted input, the timers it runs, and the nested loop a modal form waits in.
#pragma once

#include "Classes.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vcl {

class TTimer;

class TClock {
public:
    virtual ~TClock();
    virtual int64_t NowMs() const = 0;
};

// Time that passes only when told: scripts and tests are fully deterministic on it.
class TVirtualClock : public TClock {
public:
    int64_t NowMs() const override { return FNow; }
    // EInvalidOperation for a negative span: time does not run backwards.
    void Advance(int64_t ms);

private:
    int64_t FNow = 0;
};

// Real time for interactive use: milliseconds since the clock was made.
class TSystemClock : public TClock {
public:
    int64_t NowMs() const override;

private:
    std::chrono::steady_clock::time_point FStart = std::chrono::steady_clock::now();
};

class TApplication : public TComponent {
    VCL_DECLARE_CLASS(TApplication, TComponent)
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    const std::string& ExeName() const { return FExeName; }
    void SetExeName(const std::string& name) { FExeName = name; }
    bool Terminated() const { return FTerminated; }
    void Terminate() { FTerminated = true; }
    // For a host that starts again (tests): the application runs once more.
    void ResetTerminated() { FTerminated = false; }

    TClock& Clock() { return *FClock; }
    // Takes a new clock; scheduled timers keep the time they had left. EInvalidOperation on nil.
    void SetClock(std::unique_ptr<TClock> clock);
    int64_t Now() const { return FClock->NowMs(); }

    // Queues input that runs at a later pump, in the order posted.
    void PostMessage(std::function<void()> message);
    bool HasPendingMessages() const { return !FMessages.empty(); }
    // One pump: the timers due now (in due order, each at most once), then the input that was
    // pending when the pump began (the forms repaint when their pictures are taken, Forms.h).
    // Re-entrant: a handler may
    // pump again, and the nested pump takes the next pending messages. An exception escaping a
    // handler goes to HandleException.
    void ProcessMessages();
    // Lets `ms` pass. On the virtual clock it steps to each timer's due time in order and pumps
    // there, then to the end and pumps once more; on another clock it sleeps and pumps.
    void AdvanceTime(int64_t ms);

    // The loop of a modal form: takes one message at a time until `done()` holds, so input
    // after the one that closes the form runs once the form's caller goes on. With nothing pending
    // it asks OnIdle for more input (false: none will ever come); when no input can come, it raises
    // EInvalidOperation naming `what`, the form left open.
    void RunModalLoop(const std::function<bool()>& done, const std::string& what);
    int ModalLevel() const { return FModalLevel; }
    std::function<bool()> OnIdle;

    // The hint window's delays (ms): the mouse rests this long on a control before its hint
    // shows; a next control's hint follows after the short pause while one is up; a hint hides
    // after the hide pause.
    int HintPause() const { return FHintPause; }
    void SetHintPause(int ms) { FHintPause = ms; }
    int HintShortPause() const { return FHintShortPause; }
    void SetHintShortPause(int ms) { FHintShortPause = ms; }
    int HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(int ms) { FHintHidePause = ms; }

    // Reports an exception that escaped a handler: to OnException, or else to stderr as
    // "Exception: CLASS: MESSAGE".
    void HandleException(const std::exception& error);
    std::function<void(const Exception&)> OnException;

private:
    friend class TTimer;
    struct TScheduledTimer {
        TTimer* Timer;
        int64_t Due;
        uint64_t Arming; // unique per scheduling, so a pump fires only the arming it saw due
    };
    struct TPostedMessage {
        uint64_t Serial;
        std::function<void()> Run;
    };

    void ScheduleTimer(TTimer* timer, int64_t due);
    void UnscheduleTimer(TTimer* timer);
    const TScheduledTimer* NextTimer() const;
    bool TimerDue() const;
    void FireDueTimers();
    // The due timers, then the next input message: one step of a modal loop.
    void HandleMessage();
    void RunNextMessage();
    void RunGuarded(const std::function<void()>& handler);
    // Brings the clock to `time`: steps the virtual clock, sleeps on any other.
    void WaitUntil(int64_t time);

    std::string FExeName;
    bool FTerminated = false;
    std::unique_ptr<TClock> FClock;
    std::vector<TScheduledTimer> FTimers;
    uint64_t FNextArming = 0;
    std::deque<TPostedMessage> FMessages;
    uint64_t FNextSerial = 0;
    int FModalLevel = 0;
    int FHintPause = 500;
    int FHintShortPause = 50;
    int FHintHidePause = 2500;
};

// The one application, alive while the library is loaded.
extern TApplication* Application;

} // namespace vcl
