// Observation: the state, expectations on it, the log and the viewer.
#include "CommandHandlers.h"
#include "PathExpect.h"
#include "Session.h"
#include "StateJson.h"
#include "StringList.h"
#include "Viewer.h"
#include "WindowAccess.h"

#include "StdCtrls.h"
#include "ViewerProtocol.h"

#include <ostream>

namespace vornide {

void State(TSession& session, const TArgs&) {
    session.Out() << ToText(BuildState(session)) << "\n";
}

void Expect(TSession& session, const TArgs& args) {
    vornide::Expect(StateFor(session, args[0]), args[0], args[1]);
}

void Show(TSession& session, const TArgs& args) {
    // The value first: a path the state lacks prints nothing.
    const std::string value = ToText(ValueAt(StateFor(session, args[0]), args[0]));
    session.Out() << args[0] << ": " << value << "\n";
}

namespace {

const vcl::TStrings& LogLines(const TSession& session) {
    return *RequirePart<vcl::TMemo>(RequirePaletteWindow(session.Ide()), "Memo_Log").Lines();
}

} // namespace

void Log(TSession& session, const TArgs&) {
    const vcl::TStrings& lines = LogLines(session);
    for (int i = 0; i < lines.Count(); ++i)
        session.Out() << lines[i] << "\n";
}

void LogMark(TSession& session, const TArgs&) { session.SetLogMark(LogLines(session).Count()); }

void ExpectLog(TSession& session, const TArgs& args) {
    const vcl::TStrings& lines = LogLines(session);
    // A log box emptied since the mark (a new window) is read from its start.
    const int mark = session.LogMark() <= lines.Count() ? session.LogMark() : 0;
    std::vector<std::string> actual;
    for (int i = mark; i < lines.Count(); ++i)
        actual.push_back(lines[i]);
    session.SetLogMark(lines.Count());
    ExpectLines("log", args, actual);
}

void ViewerLog(TSession& session, const TArgs&) { session.Out() << session.Viewer().Received(); }

void ExpectViewer(TSession& session, const TArgs& args) {
    std::vector<std::string> expected;
    // The viewer writes each text as one line, escaped.
    for (size_t i = 1; i < args.size(); ++i)
        expected.push_back(args[0] + "\t" + dbugintf::EscapeLine(args[i]));
    ExpectLines("viewer", expected, TextLines(session.Viewer().Received()));
}

void Echo(TSession& session, const TArgs& args) {
    for (size_t i = 0; i < args.size(); ++i)
        session.Out() << (i ? " " : "") << args[i];
    session.Out() << "\n";
}

void Help(TSession& session, const TArgs&) { PrintHelp(session.Out()); }

} // namespace vornide
