/*
 * Keeps a timer's place in the application's schedule in step with its settings. The constructor,
 * the setters and Loaded() all end in UpdateTimer(), which schedules the timer or takes it out,
 * and Fire() passes the event on to OnTimer.
 */
#include "Timer.h"

#include "Application.h"
#include "Published.h"

namespace vcl {

const TClassInfo& TTimer::StaticClass() {
    static const TClassInfo info = TClassBuilder<TTimer>("TTimer")
                                       .Prop("Enabled", &TTimer::Enabled, &TTimer::SetEnabled)
                                       .Prop("Interval", &TTimer::Interval, &TTimer::SetInterval)
                                       .Event("OnTimer", &TTimer::OnTimer)
                                       .Build();
    return info;
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) { UpdateTimer(); }

TTimer::~TTimer() {
    // The schedule was given a bare `this`, so the timer leaves it before it dies; Application may
    // be null here.
    if (Application) Application->UnscheduleTimer(this);
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(uint32_t interval) {
    if (interval == FInterval) return;
    FInterval = interval;
    UpdateTimer();
}

void TTimer::Loaded() {
    inherited::Loaded();
    UpdateTimer();
}

// While loading, the settings are only recorded: Loaded() arms the timer once they are all in.
void TTimer::UpdateTimer() {
    if (!Application) return;
    // An interval of 0 disarms even while FEnabled stays true; with 1000 the due time is Now() +
    // 1000.
    if (FEnabled && FInterval > 0 && !Loading() && !Destroying())
        Application->ScheduleTimer(this, Application->Now() + FInterval);
    else
        Application->UnscheduleTimer(this);
}

void TTimer::Fire() { DoEvent(*this, OnTimer, static_cast<TObject*>(this)); }

} // namespace vcl
