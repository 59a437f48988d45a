// The commands of scripts and of the prompt: name, arguments, one line of help, handler.
#pragma once

#include "ScriptReader.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vornide {

class TSession;
using TArgs = std::vector<std::string>;

// What a command does while a modal dialog is up: a person's act on a window under it is
// refused (RequireNoDialog) before the command runs.
enum TUnderDialog { Allowed, Refused };

struct TCommand {
    const char* Name;
    int MinArgs;
    int MaxArgs; // -1: any number
    const char* Arguments;
    const char* Help;
    void (*Run)(TSession& session, const TArgs& args);
    TUnderDialog UnderDialog = Allowed;
};

const std::vector<TCommand>& CommandTable();

// The command a line's words name; EScriptError for an unknown command or wrong arguments.
const TCommand& FindCommand(const std::vector<std::string>& words);
// Finds the command and runs it.
void RunCommand(TSession& session, const TScriptLine& line);

// One line a command: its usage and what it does.
void PrintHelp(std::ostream& out);

} // namespace vornide
