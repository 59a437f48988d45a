// Where the commands come from (the demonstration, a script file, standard input, the prompt,
// or in --gui without a script the live windows alone), and whether a person types them.
#pragma once

#include "Options.h"
#include "StandardInput.h"
#include "TerminalInput.h"

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>

namespace vornide {

class TSession;

struct TCommandInput {
    std::unique_ptr<std::istream> Owned; // the script file or the demonstration
    std::unique_ptr<TTerminalInput> Terminal;
    bool Live = false;     // --gui without a script: the windows are the input
    bool Standard = false; // the script on standard input
    std::unique_ptr<TStandardInput> StandardBytes;

    // The next byte of a script, or EOF at its end. EInputError for one that cannot be read.
    int NextByte();
    // The lines of the input, one a call, nothing at its end.
    std::function<std::optional<std::string>()> Lines(const TSession& session, bool gui);
};

// Nothing when the script cannot be opened.
std::optional<TCommandInput> OpenCommandInput(const TOptions& options);

} // namespace vornide
