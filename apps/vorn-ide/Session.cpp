#include "Session.h"

#include "Commands.h"
#include "ScriptError.h"

#include "Forms.h"

#include "screen/LiveScreen.h"

#include <iostream>

namespace vornide {

Session::Session(ide::TIde& ide, const Options& options, RunViewer& viewer, std::ostream& out,
                 bool interactive)
    : FIde(ide), FOptions(options), FViewer(viewer), FOut(out), FInteractive(interactive) {}

namespace {

// Marks the line being carried out for as long as it runs, on every path.
class LineScope {
public:
    LineScope(int& current, int line) : FCurrent(current), FOuter(current) { current = line; }
    ~LineScope() { FCurrent = FOuter; }
    LineScope(const LineScope&) = delete;
    LineScope& operator=(const LineScope&) = delete;

private:
    int& FCurrent;
    int FOuter;
};

} // namespace

void Session::RunAtLine(int line, const std::function<void()>& work) {
    LineScope scope(FCurrentLine, line);
    FReportLine = line;
    try {
        work();
    } catch (const std::exception& error) {
        // Reported as an error escaping a message handler is: the run goes on.
        vcl::Application->HandleException(error);
    }
}

void Session::Carry(const ScriptLine& line) {
    RunAtLine(line.Number, [&] {
        try {
            RunCommand(*this, line);
        } catch (const ScriptError& error) {
            Fail(line.Number, error.what());
        }
        // A test that drives the live windows reads each answer as it comes.
        if (FLiveScreen) {
            FLiveScreen->Update();
            FOut.flush();
        }
    });
}

void Session::Post(const ScriptLine& line) {
    vcl::Application->PostMessage([this, line] {
        if (Running()) Carry(line);
    });
}

void Session::Fail(int line, const std::string& message) {
    if (FInteractive) {
        PrintFailure({line, message});
        return;
    }
    if (!FFailure) FFailure = ScriptFailure{line, message};
    CancelModalForms();
}

void Session::PrintFailure(const ScriptFailure& failure) const {
    FOut.flush();
    std::cerr << "vorn-ide: " << failure.Line << ": " << failure.Message << std::endl;
}

void Session::RequestQuit() {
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
