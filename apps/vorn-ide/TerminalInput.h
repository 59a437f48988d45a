// Lines typed at the interactive prompt. While it waits for a line, the message loop keeps
// running, so the window's timers fire as they would in the IDE.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace vornide {

class TTerminalInput {
public:
    explicit TTerminalInput(std::ostream& prompt);

    // Prompts and returns the next line, or nothing at the end of the input. EInputError for a
    // terminal that cannot be read.
    std::optional<std::string> NextLine();

private:
    std::ostream& FPrompt;
    std::string FBuffer;
    bool FEnded = false;
};

} // namespace vornide
