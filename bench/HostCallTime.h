// The time the add-in spends inside the IDE: every call of the add-in's IDE adapter (host/)
// and of the message pump, in this benchmark program, is timed by a clock read around it (the
// program's link wraps these functions; see CMakeLists.txt). A call made inside another one
// is part of the outer call's time.
#pragma once

namespace bench {

// Seconds spent inside those calls since the program started.
double HostCallSeconds();

} // namespace bench
