// Time and input: the virtual time a script lets pass, the input it posts, and input that
// comes in a burst.
#include "Arguments.h"
#include "CommandHandlers.h"
#include "Session.h"

#include "Application.h"

namespace vornide {

void Wait(Session&, const Args& args) {
    vcl::Application->AdvanceTime(IntArgument(args[0], "the time"));
}

void Pump(Session&, const Args&) { vcl::Application->ProcessMessages(); }

void Queue(Session& session, const Args& args) {
    FindCommand(args);
    session.Post(ScriptLine{session.CurrentLine(), args});
}

void Repeat(Session& session, const Args& args) {
    const int count = IntArgument(args[0], "the count");
    const ScriptLine line{session.CurrentLine(), Args(args.begin() + 1, args.end())};
    FindCommand(line.words);
    for (int i = 0; i < count; ++i)
        RunCommand(session, line);
}

} // namespace vornide
