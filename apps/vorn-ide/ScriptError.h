// A command that cannot be carried out: the run stops with "vorn-ide: LINE: MESSAGE".
// Also what ends a run whose input fails.
#pragma once

#include <stdexcept>

namespace vornide {

class EScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The commands cannot be read (a read error of the script, of standard input or of the
// terminal): the run ends, at the prompt as in a script, and fails. The message is the reason.
class EInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vornide
