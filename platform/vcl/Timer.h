// A timer run by the application's message loop.
#pragma once

#include "Classes.h"

#include <cstdint>
#include <functional>

namespace vcl {

// Counts down while enabled with an Interval above 0 and fires OnTimer when the message loop
// runs at or after the due time; it stays armed and fires again one Interval later until it
// is disabled. An armed timer without an OnTimer handler counts down but runs nothing, so a
// handler assigned after enabling takes effect at the next due time.
class TTimer : public TComponent {
    VCL_DECLARE_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    // Enabling starts the countdown; enabling an enabled timer leaves it running as it is.
    void SetEnabled(bool enabled);
    uint32_t Interval() const { return FInterval; }
    // A new interval on an enabled timer restarts the countdown.
    void SetInterval(uint32_t interval);
    std::function<void(TObject*)> OnTimer;

    void Loaded() override;

private:
    friend class TApplication;
    // Arms the timer afresh from now, or disarms it when it cannot run.
    void UpdateTimer();
    void Fire();

    bool FEnabled = true;
    uint32_t FInterval = 1000;
};

} // namespace vcl
