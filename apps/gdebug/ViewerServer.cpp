#include "ViewerServer.h"

#include "DbugIntf.h"
#include "ViewerProtocol.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace gdebug {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int) { stopSignal = 1; }

// Blocks SIGTERM and SIGINT outside the wait, so that a signal can only arrive inside
// ppoll and is never missed between the check of the flag and the wait.
sigset_t CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    sigset_t stop, previous;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    ::sigprocmask(SIG_BLOCK, &stop, &previous);
    sigdelset(&previous, SIGTERM);
    sigdelset(&previous, SIGINT);
    return previous;
}

// A client that has not taken this many acknowledgements has stopped reading them.
constexpr std::size_t kMaxUnsent = 4096;
// How long the listener rests after an accept failed for want of descriptors or memory.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);

const char* TypeName(unsigned char type) {
    return type <= dbugintf::mtCustom
               ? dbugintf::MsgTypeName(static_cast<dbugintf::TMsgDlgType>(type))
               : nullptr;
}

} // namespace

ViewerServer::ViewerServer(std::string socketPath, std::FILE* out)
    : socketPath_(std::move(socketPath)), out_(out) {}

ViewerServer::~ViewerServer() {
    for (auto& client : clients_)
        ::close(client.fd);
    RemoveSocket();
}

bool ViewerServer::Listen(std::string& error) {
    if (const int other = dbugintf::ConnectUnix(socketPath_); other >= 0) {
        ::close(other);
        error = "another viewer answers on " + socketPath_;
        return false;
    }
    struct stat info;
    if (::lstat(socketPath_.c_str(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode)) {
            error = socketPath_ + " exists and is not a socket";
            return false;
        }
        ::unlink(socketPath_.c_str()); // left behind by a viewer that did not quit cleanly
    }
    listener_ = dbugintf::ListenUnix(socketPath_);
    if (listener_ < 0 || ::fcntl(listener_, F_SETFL, O_NONBLOCK) < 0) {
        error = "cannot listen on " + socketPath_ + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

int ViewerServer::ListenerPause() const {
    const auto left = acceptPausedUntil_ - Clock::now();
    if (left <= Clock::duration::zero()) return -1;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

void ViewerServer::Run() {
    const sigset_t waitMask = CatchStopSignals();
    std::vector<pollfd> polled;
    while (!quit_ && !stopSignal) {
        const int pause = ListenerPause();
        // A resting listener is left out (fd -1 is never reported) until the pause ends.
        polled.assign(1, pollfd{pause < 0 ? listener_ : -1, POLLIN, 0});
        for (const auto& client : clients_)
            polled.push_back(pollfd{
                client.fd, static_cast<short>(POLLIN | (client.unsent.empty() ? 0 : POLLOUT)), 0});
        const timespec wait{pause / 1000, (pause % 1000) * 1000000L};
        if (::ppoll(polled.data(), polled.size(), pause < 0 ? nullptr : &wait, &waitMask) < 0) {
            if (errno == EINTR) continue;
            std::perror("GDebug: ppoll");
            return;
        }
        // Clients first, in the order they came, then the newcomers.
        std::vector<Client> kept;
        for (std::size_t i = 0; i < clients_.size(); ++i) {
            auto& client = clients_[i];
            const short events = polled[i + 1].revents;
            const bool open = quit_ || ((!(events & POLLOUT) || Flush(client)) &&
                                        (!(events & ~POLLOUT) || Serve(client)));
            if (open)
                kept.push_back(std::move(client));
            else
                ::close(client.fd);
        }
        clients_ = std::move(kept);
        if (!quit_ && (polled[0].revents & POLLIN)) Accept();
    }
}

void ViewerServer::Accept() {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) {
        clients_.push_back(Client{fd, {}, {}});
        return;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED) return;
    // Out of descriptors or memory: the connection stays queued and the listener readable, so
    // polling it again at once would only spin.
    acceptPausedUntil_ = Clock::now() + kAcceptPause;
}

bool ViewerServer::Serve(Client& client) {
    char chunk[65536];
    ssize_t got;
    do {
        got = ::recv(client.fd, chunk, sizeof(chunk), 0);
    } while (got < 0 && errno == EINTR);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    if (got <= 0) return false;

    std::vector<dbugintf::FrameReader::Frame> frames;
    std::uint32_t badLength = 0;
    const bool readable = client.reader.Append(
        std::string_view(chunk, static_cast<std::size_t>(got)), frames, badLength);
    for (const auto& frame : frames)
        if (quit_ || !Handle(client, frame.type, frame.text)) return false;
    if (!readable) {
        std::fprintf(stderr, "GDebug: dropped a client that sent a frame of length %u\n",
                     static_cast<unsigned>(badLength));
        return false;
    }
    return true;
}

bool ViewerServer::Handle(Client& client, unsigned char type, const std::string& text) {
    if (type == dbugintf::kQuitType && text.empty()) {
        // The socket goes before the answer, so a stopped viewer is gone once it answered.
        quit_ = true;
        RemoveSocket();
        Acknowledge(client);
        return false;
    }
    const char* name = TypeName(type);
    if (name == nullptr) {
        std::fprintf(stderr, "GDebug: dropped a client that sent message type %u\n", type);
        return false;
    }
    const std::string line = std::string(name) + '\t' + dbugintf::EscapeLine(text) + '\n';
    std::fwrite(line.data(), 1, line.size(), out_);
    // Acknowledge only what is really written, so the sender knows the line is safe.
    if (std::fflush(out_) != 0 || std::ferror(out_)) {
        std::perror("GDebug: cannot write the output");
        return false;
    }
    return Acknowledge(client);
}

bool ViewerServer::Acknowledge(Client& client) {
    if (client.unsent.size() >= kMaxUnsent) {
        std::fputs("GDebug: dropped a client that does not take its acknowledgements\n", stderr);
        return false;
    }
    client.unsent.push_back(static_cast<char>(dbugintf::kAck));
    return Flush(client);
}

bool ViewerServer::Flush(Client& client) {
    while (!client.unsent.empty()) {
        const ssize_t sent =
            ::send(client.fd, client.unsent.data(), client.unsent.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (sent <= 0) return false;
        client.unsent.erase(0, static_cast<std::size_t>(sent));
    }
    return true;
}

void ViewerServer::RemoveSocket() {
    if (listener_ < 0) return;
    ::close(listener_);
    listener_ = -1;
    ::unlink(socketPath_.c_str());
}

} // namespace gdebug
