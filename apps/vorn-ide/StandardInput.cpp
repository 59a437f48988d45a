/*
 * Hands out standard input one byte at a time from FBuffer, which is refilled only once FAt has
 * caught up with FEnd, so quit and interrupt are noticed between blocks, not between buffered
 * bytes.
 */
#include "StandardInput.h"

#include "Interrupt.h"
#include "ScriptError.h"
#include "Session.h"

#include "screen/LiveScreen.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace vornide {

int TStandardInput::Get() {
    while (FAt == FEnd) {
        if ((FLive && FLive->QuitRequested()) || InterruptSignal()) return EOF;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        // Without a live session nothing is polled and the read below blocks.
        const int ready = FLive ? poll(&input, 1, 0) : 1;
        if (ready == 0) {
            FLive->LiveScreen()->RunFor(20);
            continue;
        }
        const ssize_t n = ready > 0 ? read(STDIN_FILENO, FBuffer, sizeof FBuffer) : -1;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw EInputError(std::strerror(errno));
        if (n == 0) return EOF;
        FAt = 0;
        FEnd = static_cast<size_t>(n);
    }
    // The cast keeps a byte 0xFF at 255, apart from EOF.
    return static_cast<unsigned char>(FBuffer[FAt++]);
}

} // namespace vornide
