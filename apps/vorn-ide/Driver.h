// The loop that carries out a script, the demonstration or the prompt's input, one command
// after the other, at the top level and inside the modal loops of dialogs.
#pragma once

#include "ScriptReader.h"
#include "Session.h"

#include <optional>

namespace vornide {

class TDriver {
public:
    TDriver(TSession& session, TScriptReader& reader);

    // Carries out the commands until the input ends, a quit, or the first script error,
    // then shuts the IDE down. The exit status: 0, or 1 after a script error.
    int Run();

private:
    // A dialog's modal loop asks for input: the next command is carried out there. False when
    // none will come.
    bool Idle();
    std::optional<TScriptLine> NextLine();
    void ShutDown();

    TSession& FSession;
    TScriptReader& FReader;
};

} // namespace vornide
