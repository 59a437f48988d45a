// Time and input: the virtual time a script lets pass, the input it posts, and input that
// comes in a burst.
#include "Arguments.h"
#include "CommandHandlers.h"
#include "Interrupt.h"
#include "ScriptError.h"
#include "Session.h"

#include "Application.h"

#include "screen/LiveScreen.h"

namespace vornide {

// In --gui the time is real and the windows are live while it passes, until the IDE is told
// to quit (its main form's close box, Ctrl-C): the run then ends without waiting it out.
void Wait(TSession& session, const TArgs& args) {
    const int ms = IntArgument(args[0], "the time");
    if (screen::TLiveScreen* live = session.LiveScreen())
        live->RunFor(ms, [&session] { return session.QuitRequested() || InterruptSignal(); });
    else
        vcl::Application->AdvanceTime(ms);
}

void Pump(TSession&, const TArgs&) { vcl::Application->ProcessMessages(); }

void Queue(TSession& session, const TArgs& args) {
    FindCommand(args);
    session.Post(TScriptLine{session.CurrentLine(), args});
}

void Repeat(TSession& session, const TArgs& args) {
    // Nested repeats multiply their counts, so the innermost command's words are copied once
    // and run in one loop, however deep the nesting.
    int64_t total = 1;
    size_t at = 0; // args[at] is a count, the words after it its command
    for (;; at += 2) {
        total *= IntArgument(args[at], "the count");
        if (total > INT32_MAX)
            throw EScriptError("nested repeats run more than " + std::to_string(INT32_MAX) +
                               " times");
        if (args.size() - at < 4 || args[at + 1] != "repeat") break;
    }
    const TScriptLine line{session.CurrentLine(), TArgs(args.begin() + at + 1, args.end())};
    FindCommand(line.Words);
    // The run may end on the way (a queued command that fails, a quit, Ctrl-C).
    for (int64_t i = 0; i < total && session.Running() && !InterruptSignal(); ++i)
        RunCommand(session, line);
}

} // namespace vornide
