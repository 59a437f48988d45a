// The script on standard input, read straight from the descriptor: a stream's buffer would hide
// bytes that poll cannot see, and a stream tells no read error from the end. With --gui the
// live windows take their events while no byte is there, so that they stay alive between the
// commands a person types.
#pragma once

#include <cstddef>

namespace vornide {

class TSession;

class TStandardInput {
public:
    // `live`: the session whose live windows run while the input waits; nothing without --gui.
    explicit TStandardInput(const TSession* live) : FLive(live) {}

    // The next byte, or EOF at the end of the input or once the IDE quits. EInputError for an
    // input that cannot be read.
    int Get();

private:
    const TSession* FLive;
    char FBuffer[4096];
    size_t FAt = 0;
    size_t FEnd = 0;
};

} // namespace vornide
