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

using Clock = std::chrono::steady_clock;

constexpr auto kStartWait = std::chrono::seconds(1);
constexpr auto kQuietAfterFailure = std::chrono::seconds(5);
// A viewer that stops answering must not hang the host.
constexpr timeval kAnswerTimeout{2, 0};

std::atomic<std::uint64_t> startAttempts{0};

// One connection kept open between calls, to the socket the settings named last.
class ViewerLink {
public:
    ~ViewerLink() { Close(); }

    bool Deliver(const std::string& socketPath, const std::string& frame) {
        std::lock_guard lock(mutex_);
        if (socketPath != socketPath_) {
            Close();
            socketPath_ = socketPath;
            quietUntil_ = {};
        }
        if (fd_ >= 0 && Exchange(fd_, frame)) return true;
        Close(); // broken, or never opened: connect anew
        if (Clock::now() < quietUntil_) return false;
        fd_ = Connect();
        if (fd_ >= 0 && Exchange(fd_, frame)) return true;
        Close();
        quietUntil_ = Clock::now() + kQuietAfterFailure;
        return false;
    }

private:
    int Connect() {
        int fd = ConnectUnix(socketPath_);
        if (fd < 0) {
            const auto deadline = Clock::now() + kStartWait;
            ++startAttempts;
            if (!StartViewer(socketPath_)) return -1;
            fd = WaitForViewer(socketPath_, deadline);
        }
        if (fd >= 0) {
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &kAnswerTimeout, sizeof(kAnswerTimeout));
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &kAnswerTimeout, sizeof(kAnswerTimeout));
        }
        return fd;
    }

    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    std::mutex mutex_;
    std::string socketPath_;
    int fd_ = -1;
    Clock::time_point quietUntil_{};
};

ViewerLink& Link() {
    static ViewerLink link;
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
        const bool acknowledged = Exchange(fd, EncodeFrame(kQuitType, {}));
        ::close(fd);
        return acknowledged;
    } catch (...) {
        return false;
    }
}

std::uint64_t StartAttempts() noexcept { return startAttempts; }

} // namespace dbugintf
