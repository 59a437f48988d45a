#include "Interrupt.h"

#include <csignal>
#include <initializer_list>

namespace vornide {

namespace {

volatile std::sig_atomic_t Caught = 0;

void Catch(int signal) { Caught = signal; }

} // namespace

void CatchInterrupts() {
    struct sigaction action {};
    action.sa_handler = Catch;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read of the input is interrupted. SA_RESETHAND: the next one kills.
    action.sa_flags = SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM}) {
        // A signal ignored from the start (a background job, nohup) stays ignored.
        struct sigaction inherited {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

int InterruptSignal() { return Caught; }

} // namespace vornide
