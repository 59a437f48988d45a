#include "Driver.h"

#include "ScriptError.h"
#include "Viewer.h"
#include "WindowAccess.h"

#include "Application.h"

#include "ide/Ide.h"

namespace vornide {

Driver::Driver(Session& session, ScriptReader& reader) : FSession(session), FReader(reader) {}

std::optional<ScriptLine> Driver::NextLine() {
    while (true) {
        try {
            return FReader.Next();
        } catch (const ScriptError& error) {
            FSession.Fail(FReader.LastLine(), error.what());
            if (!FSession.Running()) return std::nullopt;
        }
    }
}

bool Driver::Idle() {
    if (FSession.Running()) {
        if (std::optional<ScriptLine> line = NextLine()) {
            FSession.Carry(*line);
            return true;
        }
        if (FSession.Running())
            FSession.Fail(FReader.LastLine(), "a dialog is still open at the end of the script");
        FSession.RequestQuit();
    }
    // The modal forms have been cancelled: their loops end at their next check.
    CancelModalForms();
    return ModalDialog() != nullptr;
}

void Driver::ShutDown() {
    FSession.RunAtLine(FReader.LastLine(), [this] { FSession.Ide().Quit(); });
    // The viewer is stopped only once the package, its client, is gone.
    FSession.Viewer().Stop();
}

int Driver::Run() {
    vcl::Application->OnIdle = [this] { return Idle(); };
    while (FSession.Running()) {
        const std::optional<ScriptLine> line = NextLine();
        if (!line) break;
        FSession.Carry(*line);
    }
    vcl::Application->OnIdle = nullptr;
    ShutDown();
    if (const auto& failure = FSession.Failure()) {
        FSession.PrintFailure(*failure);
        return 1;
    }
    return 0;
}

} // namespace vornide
