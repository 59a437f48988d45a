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

volatile std::sig_atomic_t StopSignal = 0;

void OnStopSignal(int) { StopSignal = 1; }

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
constexpr std::size_t MaxUnsent = 4096;
// How long the listener rests after an accept failed for want of descriptors or memory.
constexpr auto AcceptPause = std::chrono::milliseconds(100);

const char* TypeName(unsigned char type) {
    return type <= dbugintf::mtCustom
               ? dbugintf::MsgTypeName(static_cast<dbugintf::TMsgDlgType>(type))
               : nullptr;
}

} // namespace

TViewerServer::TViewerServer(std::string socketPath, std::FILE* out)
    : FSocketPath(std::move(socketPath)), FOut(out) {}

TViewerServer::~TViewerServer() {
    for (auto& client : FClients)
        ::close(client.Fd);
    RemoveSocket();
}

bool TViewerServer::Listen(std::string& error) {
    if (const int other = dbugintf::ConnectUnix(FSocketPath); other >= 0) {
        ::close(other);
        error = "another viewer answers on " + FSocketPath;
        return false;
    }
    struct stat info;
    if (::lstat(FSocketPath.c_str(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode)) {
            error = FSocketPath + " exists and is not a socket";
            return false;
        }
        ::unlink(FSocketPath.c_str()); // left behind by a viewer that did not quit cleanly
    }
    FListener = dbugintf::ListenUnix(FSocketPath);
    if (FListener < 0 || ::fcntl(FListener, F_SETFL, O_NONBLOCK) < 0) {
        error = "cannot listen on " + FSocketPath + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

int TViewerServer::ListenerPause() const {
    const auto left = FAcceptPausedUntil - TClock::now();
    if (left <= TClock::duration::zero()) return -1;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

void TViewerServer::Run() {
    const sigset_t waitMask = CatchStopSignals();
    std::vector<pollfd> polled;
    while (!FQuit && !StopSignal) {
        const int pause = ListenerPause();
        // A resting listener is left out (fd -1 is never reported) until the pause ends.
        polled.assign(1, pollfd{pause < 0 ? FListener : -1, POLLIN, 0});
        for (const auto& client : FClients)
            polled.push_back(pollfd{
                client.Fd, static_cast<short>(POLLIN | (client.Unsent.empty() ? 0 : POLLOUT)), 0});
        const timespec wait{pause / 1000, (pause % 1000) * 1000000L};
        if (::ppoll(polled.data(), polled.size(), pause < 0 ? nullptr : &wait, &waitMask) < 0) {
            if (errno == EINTR) continue;
            std::perror("GDebug: ppoll");
            return;
        }
        // Clients first, in the order they came, then the newcomers.
        std::vector<TClient> kept;
        for (std::size_t i = 0; i < FClients.size(); ++i) {
            auto& client = FClients[i];
            const short events = polled[i + 1].revents;
            const bool open = FQuit || ((!(events & POLLOUT) || Flush(client)) &&
                                        (!(events & ~POLLOUT) || Serve(client)));
            if (open)
                kept.push_back(std::move(client));
            else
                ::close(client.Fd);
        }
        FClients = std::move(kept);
        if (!FQuit && (polled[0].revents & POLLIN)) Accept();
    }
}

void TViewerServer::Accept() {
    const int fd = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) {
        FClients.push_back(TClient{fd, {}, {}});
        return;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED) return;
    // Out of descriptors or memory: the connection stays queued and the listener readable, so
    // polling it again at once would only spin.
    FAcceptPausedUntil = TClock::now() + AcceptPause;
}

bool TViewerServer::Serve(TClient& client) {
    char chunk[65536];
    ssize_t got;
    do {
        got = ::recv(client.Fd, chunk, sizeof(chunk), 0);
    } while (got < 0 && errno == EINTR);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    if (got <= 0) return false;

    std::vector<dbugintf::TFrameReader::TFrame> frames;
    std::uint32_t badLength = 0;
    const bool readable = client.Reader.Append(
        std::string_view(chunk, static_cast<std::size_t>(got)), frames, badLength);
    for (const auto& frame : frames)
        if (FQuit || !Handle(client, frame.Type, frame.Text)) return false;
    if (!readable) {
        std::fprintf(stderr, "GDebug: dropped a client that sent a frame of length %u\n",
                     static_cast<unsigned>(badLength));
        return false;
    }
    return true;
}

bool TViewerServer::Handle(TClient& client, unsigned char type, const std::string& text) {
    if (type == dbugintf::QuitType && text.empty()) {
        // The socket goes before the answer, so a stopped viewer is gone once it answered.
        FQuit = true;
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
    std::fwrite(line.data(), 1, line.size(), FOut);
    // Acknowledge only what is really written, so the sender knows the line is safe.
    if (std::fflush(FOut) != 0 || std::ferror(FOut)) {
        std::perror("GDebug: cannot write the output");
        return false;
    }
    return Acknowledge(client);
}

bool TViewerServer::Acknowledge(TClient& client) {
    if (client.Unsent.size() >= MaxUnsent) {
        std::fputs("GDebug: dropped a client that does not take its acknowledgements\n", stderr);
        return false;
    }
    client.Unsent.push_back(static_cast<char>(dbugintf::AckByte));
    return Flush(client);
}

bool TViewerServer::Flush(TClient& client) {
    while (!client.Unsent.empty()) {
        const ssize_t sent =
            ::send(client.Fd, client.Unsent.data(), client.Unsent.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (sent <= 0) return false;
        client.Unsent.erase(0, static_cast<std::size_t>(sent));
    }
    return true;
}

void TViewerServer::RemoveSocket() {
    if (FListener < 0) return;
    ::close(FListener);
    FListener = -1;
    ::unlink(FSocketPath.c_str());
}

} // namespace gdebug
