// Observation: the state, expectations on it, the settings file, the log and the viewer.
#include "CommandHandlers.h"
#include "PathExpect.h"
#include "Session.h"
#include "StateJson.h"
#include "Viewer.h"
#include "WindowAccess.h"

#include "StdCtrls.h"

#include <fstream>
#include <ostream>

namespace vornide {

void State(Session& session, const Args&) {
    session.Out() << BuildState(session.Ide()).dump() << "\n";
}

void Expect(Session& session, const Args& args) {
    vornide::Expect(BuildState(session.Ide()), args[0], args[1]);
}

void Show(Session& session, const Args& args) {
    session.Out() << args[0] << ": " << ValueAt(BuildState(session.Ide()), args[0]).dump() << "\n";
}

void Ini(Session& session, const Args&) {
    std::ifstream file(session.RunOptions().root + "/bin/vorn.ini");
    if (!file) {
        session.Out() << "(no file)\n";
        return;
    }
    session.Out() << file.rdbuf();
}

void Log(Session& session, const Args&) {
    const auto& memo = RequirePart<vcl::TMemo>(RequirePaletteWindow(session.Ide()), "Memo_Log");
    for (int i = 0; i < memo.Lines()->Count(); ++i)
        session.Out() << (*memo.Lines())[i] << "\n";
}

void ViewerLog(Session& session, const Args&) { session.Out() << session.Viewer().Received(); }

void Echo(Session& session, const Args& args) {
    for (size_t i = 0; i < args.size(); ++i)
        session.Out() << (i ? " " : "") << args[i];
    session.Out() << "\n";
}

void Help(Session& session, const Args&) { PrintHelp(session.Out()); }

} // namespace vornide
