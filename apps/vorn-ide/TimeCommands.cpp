// Time and input: the virtual time a script lets pass and the input it posts.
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

} // namespace vornide
