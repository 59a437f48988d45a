// What the commands act on: the IDE, the run's viewer, the output, and the run's progress
// (the line being carried out, the first script error, a requested quit).
#pragma once

#include "Options.h"
#include "ScriptReader.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace ide {
class TIde;
}
namespace screen {
class TLiveScreen;
}

namespace vornide {

class TRunViewer;

struct TScriptFailure {
    int Line = 0;
    std::string Message;
};

class TSession {
public:
    TSession(ide::TIde& ide, const TOptions& options, TRunViewer& viewer, std::ostream& out,
             bool interactive);

    ide::TIde& Ide() const { return FIde; }
    const TOptions& RunOptions() const { return FOptions; }
    TRunViewer& Viewer() const { return FViewer; }
    std::ostream& Out() const { return FOut; }
    // The live windows in --gui, else nothing.
    screen::TLiveScreen* LiveScreen() const { return FLiveScreen; }
    void SetLiveScreen(screen::TLiveScreen* liveScreen) { FLiveScreen = liveScreen; }

    // Carries out one command now. A script error is recorded (Fail); an error that escapes
    // the IDE or the add-in goes to the application, which reports it as the IDE does. The
    // live windows follow what the command did.
    void Carry(const TScriptLine& line);
    // Runs IDE work on behalf of a line (loading at start, shutting down at the end), with an
    // escaping error reported as the IDE does.
    void RunAtLine(int line, const std::function<void()>& work);
    // Posts the command; it runs at the message loop's next pump.
    void Post(const TScriptLine& line);
    // The script line being carried out.
    int CurrentLine() const { return FCurrentLine; }
    // The line the IDE's error reports name: the latest line that started. A line carried out
    // inside a modal loop that it ended (the OK of a dialog) is the cause of what the outer
    // line does after the loop, such as the dialog's writing its settings.
    int ReportLine() const { return FReportLine; }

    // Interactive: prints the error and goes on. A script: Stop.
    void Fail(int line, const std::string& message);
    // Records the first error and closes every modal form with Cancel, so that control returns
    // to the top-level loop and the run ends; interactive too.
    void Stop(int line, const std::string& message);
    const std::optional<TScriptFailure>& Failure() const { return FFailure; }
    void PrintFailure(const TScriptFailure& failure) const;

    // How many of the log's lines `expect-log` has already taken.
    int LogMark() const { return FLogMark; }
    void SetLogMark(int lines) { FLogMark = lines; }

    void RequestQuit();
    bool QuitRequested() const { return FQuitRequested; }
    // True while the run goes on: no error recorded and no quit requested.
    bool Running() const { return !FFailure && !FQuitRequested; }

private:
    ide::TIde& FIde;
    const TOptions& FOptions;
    TRunViewer& FViewer;
    std::ostream& FOut;
    bool FInteractive;
    screen::TLiveScreen* FLiveScreen = nullptr;
    int FCurrentLine = 0;
    int FReportLine = 0;
    std::optional<TScriptFailure> FFailure;
    bool FQuitRequested = false;
    int FLogMark = 0;
};

// Sets every modal form's result to Cancel, so their loops end.
void CancelModalForms();

} // namespace vornide
