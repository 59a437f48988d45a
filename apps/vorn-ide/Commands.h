// The commands of scripts and of the prompt: name, arguments, one line of help, handler.
#pragma once

#include "ScriptReader.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace vornide {

class Session;
using Args = std::vector<std::string>;

struct Command {
    const char* Name;
    int MinArgs;
    int MaxArgs; // -1: any number
    const char* Arguments;
    const char* Help;
    void (*Run)(Session& session, const Args& args);
};

const std::vector<Command>& CommandTable();

// The command a line's words name; ScriptError for an unknown command or wrong arguments.
const Command& FindCommand(const std::vector<std::string>& words);
// Finds the command and runs it.
void RunCommand(Session& session, const ScriptLine& line);

// One line a command: its usage and what it does.
void PrintHelp(std::ostream& out);

} // namespace vornide
