/*
 * Sends each text as one frame over a Unix socket connection that the whole process shares.
 * SendDebugEx finds the socket path, encodes the frame and hands both to the link, which tries its
 * open connection first and otherwise connects, starting a viewer when that fails. The link's
 * mutex is held through the exchange, so callers on several threads take turns and each reads the
 * answer to its own frame. StopViewer uses a separate connection and leaves the link alone.
 */
#include "DbugIntf.h"
#include "SocketFolder.h"
#include "ViewerLauncher.h"
#include "ViewerProtocol.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace dbugintf {

namespace {

using TClock = std::chrono::steady_clock;

constexpr auto StartWait = std::chrono::seconds(1);
constexpr auto QuietAfterFailure = std::chrono::seconds(5);
// A viewer that stops answering must not hang the host.
constexpr timeval AnswerTimeout{2, 0};

std::atomic<std::uint64_t> StartAttemptCount{0};

// One connection kept open between calls, to the socket the settings named last.
class TViewerLink {
public:
    ~TViewerLink() { Close(); }

    bool Deliver(const std::string& socketPath, const std::string& frame) {
        std::lock_guard lock(FMutex);
        // A failure on the old socket says nothing about the new one, so the quiet time is dropped
        // with the connection.
        if (socketPath != FSocketPath) {
            Close();
            FSocketPath = socketPath;
            FQuietUntil = {};
        }
        if (FFd >= 0 && Exchange(FFd, frame)) return true;
        Close(); // broken, or never opened: connect anew
        // Calls in the quiet time end here without connecting: after a failure at 10 s, until 15
        // s.
        if (TClock::now() < FQuietUntil) return false;
        FFd = Connect();
        if (FFd >= 0 && Exchange(FFd, frame)) return true;
        Close();
        // The clock is read again because Connect may have waited; the quiet time starts after
        // that.
        FQuietUntil = TClock::now() + QuietAfterFailure;
        return false;
    }

private:
    int Connect() {
        int fd = ConnectUnix(FSocketPath);
        if (fd < 0) {
            // Set before the launch, so the time StartViewer takes counts towards the second.
            const auto deadline = TClock::now() + StartWait;
            ++StartAttemptCount;
            if (!StartViewer(FSocketPath)) return -1;
            fd = WaitForViewer(FSocketPath, deadline);
        }
        if (fd >= 0) {
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &AnswerTimeout, sizeof(AnswerTimeout));
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &AnswerTimeout, sizeof(AnswerTimeout));
        }
        return fd;
    }

    void Close() {
        if (FFd >= 0) ::close(FFd);
        // With -1 here a repeated Close does nothing, and a descriptor number reused elsewhere is
        // not closed.
        FFd = -1;
    }

    std::mutex FMutex;
    std::string FSocketPath;
    int FFd = -1;
    TClock::time_point FQuietUntil{};
};

TViewerLink& Link() {
    static TViewerLink link;
    return link;
}

} // namespace

void SendDebugEx(const std::string& text, TMsgDlgType type) noexcept {
    try {
        if (auto socketPath = ViewerSocketPath())
            Link().Deliver(*socketPath, EncodeFrame(static_cast<unsigned char>(type), text));
    } catch (...) {
        // Out of memory at worst; the log must never disturb its caller.
    }
}

const char* MsgTypeName(TMsgDlgType type) noexcept {
    switch (type) {
    case mtWarning:
        return "mtWarning";
    case mtError:
        return "mtError";
    case mtInformation:
        return "mtInformation";
    case mtConfirmation:
        return "mtConfirmation";
    case mtCustom:
        return "mtCustom";
    }
    return nullptr;
}

bool StopViewer(const std::string& socketPath) noexcept {
    try {
        const int fd = ConnectUnix(socketPath);
        if (fd < 0) return false;
        const bool acknowledged = Exchange(fd, EncodeFrame(QuitType, {}));
        ::close(fd);
        return acknowledged;
    } catch (...) {
        return false;
    }
}

std::uint64_t StartAttempts() noexcept { return StartAttemptCount; }

} // namespace dbugintf
