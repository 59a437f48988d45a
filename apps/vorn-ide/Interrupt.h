// Ctrl-C or a termination request ends the run as the end of its input does: the IDE shuts
// down (desktop saved, the package unloaded, its settings written). A second one ends the
// program at once, for a command that runs on and on.
#pragma once

namespace vornide {

// Catches SIGINT and SIGTERM from now on (unless ignored from the start); a blocking read of
// the input returns at once.
void CatchInterrupts();
// The signal that asked the run to end, or 0.
int InterruptSignal();

} // namespace vornide
