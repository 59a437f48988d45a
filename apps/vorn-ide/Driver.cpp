#include "Driver.h"

#include "ScriptError.h"
#include "Viewer.h"
#include "WindowAccess.h"

#include "Application.h"

#include "ide/Ide.h"

namespace vornide {

TDriver::TDriver(TSession& session, TScriptReader& reader) : FSession(session), FReader(reader) {}

std::optional<TScriptLine> TDriver::NextLine() {
    while (true) {
        try {
            std::optional<TScriptLine> line = FReader.Next();
            // A line that came in while the run ended (the IDE's window closed, a queued quit
            // ran) would be carried out against an IDE that is shutting down.
            return FSession.Running() ? line : std::nullopt;
        } catch (const EScriptError& error) {
            FSession.Fail(FReader.LastLine(), error.what());
            if (!FSession.Running()) return std::nullopt;
        } catch (const EInputError& error) {
            FSession.Stop(FReader.LastLine(),
                          std::string("cannot read the next command: ") + error.what());
            return std::nullopt;
        }
    }
}

bool TDriver::Idle() {
    if (FSession.Running()) {
        if (std::optional<TScriptLine> line = NextLine()) {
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

void TDriver::ShutDown() {
    FSession.RunAtLine(FReader.LastLine(), [this] { FSession.Ide().Quit(); });
    // The viewer is stopped only once the package, its client, is gone.
    FSession.Viewer().Stop();
}

int TDriver::Run() {
    vcl::Application->OnIdle = [this] { return Idle(); };
    while (FSession.Running()) {
        const std::optional<TScriptLine> line = NextLine();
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
