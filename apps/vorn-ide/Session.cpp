/*
 * Runs commands against the IDE and decides what an error does to the run. Commands arrive
 * directly through Carry or later through Post, and both go through RunAtLine, which tracks the
 * line and catches what escapes. Script errors end in Fail, other exceptions in the application's
 * handler.
 */
#include "Session.h"

#include "Commands.h"
#include "ScriptError.h"

#include "Forms.h"

#include "screen/LiveScreen.h"

#include <iostream>

namespace vornide {

TSession::TSession(ide::TIde& ide, const TOptions& options, TRunViewer& viewer, std::ostream& out,
                   bool interactive)
    : FIde(ide), FOptions(options), FViewer(viewer), FOut(out), FInteractive(interactive) {}

namespace {

// Marks the line being carried out for as long as it runs, on every path.
class TLineScope {
public:
    // FOuter is read before `current` is overwritten. Lines nest when a modal loop pumps a posted
    // command.
    TLineScope(int& current, int line) : FCurrent(current), FOuter(current) { current = line; }
    ~TLineScope() { FCurrent = FOuter; }
    TLineScope(const TLineScope&) = delete;
    TLineScope& operator=(const TLineScope&) = delete;

private:
    int& FCurrent;
    int FOuter;
};

} // namespace

void TSession::RunAtLine(int line, const std::function<void()>& work) {
    TLineScope scope(FCurrentLine, line);
    FReportLine = line;
    try {
        work();
    } catch (const std::exception& error) {
        // Reported as an error escaping a message handler is: the run goes on.
        vcl::Application->HandleException(error);
    }
}

void TSession::Carry(const TScriptLine& line) {
    RunAtLine(line.Number, [&] {
        try {
            // Only script errors are caught here; others pass on to RunAtLine.
            RunCommand(*this, line);
        } catch (const EScriptError& error) {
            Fail(line.Number, error.what());
        }
        // A test that drives the live windows reads each answer as it comes.
        if (FLiveScreen) {
            FLiveScreen->Update();
            FOut.flush();
        }
    });
}

void TSession::Post(const TScriptLine& line) {
    // The line is copied, as it runs after Post has returned; the session must still exist then.
    vcl::Application->PostMessage([this, line] {
        // Asked when the message runs, so commands queued behind a failure are dropped.
        if (Running()) Carry(line);
    });
}

void TSession::Fail(int line, const std::string& message) {
    if (FInteractive)
        PrintFailure({line, message});
    else
        Stop(line, message);
}

void TSession::Stop(int line, const std::string& message) {
    if (!FFailure) FFailure = TScriptFailure{line, message};
    CancelModalForms();
}

void TSession::PrintFailure(const TScriptFailure& failure) const {
    // Puts earlier output ahead of the error where both streams share a terminal.
    FOut.flush();
    std::cerr << "vorn-ide: " << failure.Line << ": " << failure.Message << std::endl;
}

void TSession::RequestQuit() {
    FQuitRequested = true;
    CancelModalForms();
}

void CancelModalForms() {
    for (int i = 0; i < vcl::Screen->FormCount(); ++i) {
        vcl::TCustomForm* form = vcl::Screen->Forms(i);
        if (form->Modal()) form->SetModalResult(vcl::mrCancel);
    }
}

} // namespace vornide
