/*
 * Collects typed bytes in FBuffer and cuts one line off its front per call, waiting in short polls
 * with the application's messages processed in between. Bytes after the newline stay for the next
 * call, and an interrupt takes precedence over lines already buffered.
 */
#include "TerminalInput.h"

#include "Interrupt.h"
#include "ScriptError.h"

#include "Application.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace vornide {

namespace {

constexpr int PumpIntervalMs = 20;

} // namespace

TTerminalInput::TTerminalInput(std::ostream& prompt) : FPrompt(prompt) {}

std::optional<std::string> TTerminalInput::NextLine() {
    FPrompt << "vorn-ide> " << std::flush;
    while (true) {
        if (InterruptSignal()) {
            FPrompt << "\n";
            return std::nullopt;
        }
        // With "ab\ncd" buffered this returns "ab", drops the newline and leaves "cd".
        if (const size_t end = FBuffer.find('\n'); end != std::string::npos) {
            std::string line = FBuffer.substr(0, end);
            FBuffer.erase(0, end + 1);
            return line;
        }
        if (FEnded) {
            if (FBuffer.empty()) {
                FPrompt << "\n";
                return std::nullopt;
            }
            // A last line without a newline still counts. The exchange empties the buffer, so the
            // next call reports the end.
            return std::exchange(FBuffer, {});
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&input, 1, PumpIntervalMs);
        if (ready > 0) {
            char chunk[4096];
            const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
            if (count > 0)
                FBuffer.append(chunk, static_cast<size_t>(count));
            else if (count == 0)
                FEnded = true;
            else if (errno != EINTR)
                throw EInputError(std::strerror(errno));
        } else if (ready == 0 || errno == EINTR) {
            vcl::Application->ProcessMessages();
        } else {
            throw EInputError(std::strerror(errno));
        }
    }
}

} // namespace vornide
