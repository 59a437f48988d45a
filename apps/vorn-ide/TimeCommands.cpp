// Time and input: the virtual time a script lets pass, the input it posts, and input that
// comes in a burst.
#include "Arguments.h"
#include "CommandHandlers.h"
#include "ScriptError.h"
#include "Session.h"

#include "Application.h"

#include "screen/LiveScreen.h"

namespace vornide {

// In --gui the time is real and the windows are live while it passes.
void Wait(Session& session, const Args& args) {
    const int ms = IntArgument(args[0], "the time");
    if (screen::TLiveScreen* live = session.LiveScreen())
        live->RunFor(ms);
    else
        vcl::Application->AdvanceTime(ms);
}

void Pump(Session&, const Args&) { vcl::Application->ProcessMessages(); }

void Queue(Session& session, const Args& args) {
    FindCommand(args);
    session.Post(ScriptLine{session.CurrentLine(), args});
}

void Repeat(Session& session, const Args& args) {
    // Nested repeats multiply their counts, so the innermost command's words are copied once
    // and run in one loop, however deep the nesting.
    int64_t total = 1;
    size_t at = 0; // args[at] is a count, the words after it its command
    for (;; at += 2) {
        total *= IntArgument(args[at], "the count");
        if (total > INT32_MAX)
            throw ScriptError("nested repeats run more than " + std::to_string(INT32_MAX) +
                              " times");
        if (args.size() - at < 4 || args[at + 1] != "repeat") break;
    }
    const ScriptLine line{session.CurrentLine(), Args(args.begin() + at + 1, args.end())};
    FindCommand(line.Words);
    for (int64_t i = 0; i < total; ++i)
        RunCommand(session, line);
}

} // namespace vornide
