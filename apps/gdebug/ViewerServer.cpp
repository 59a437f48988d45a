#include "ViewerServer.h"

#include "DbugIntf.h"
#include "ViewerProtocol.h"

#include <cerrno>
#include <csignal>
#include <cstring>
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
    if (listener_ < 0) {
        error = "cannot listen on " + socketPath_ + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void ViewerServer::Run() {
    const sigset_t waitMask = CatchStopSignals();
    std::vector<pollfd> polled;
    while (!quit_ && !stopSignal) {
        polled.assign(1, pollfd{listener_, POLLIN, 0});
        for (const auto& client : clients_)
            polled.push_back(pollfd{client.fd, POLLIN, 0});
        if (::ppoll(polled.data(), polled.size(), nullptr, &waitMask) < 0) {
            if (errno == EINTR) continue;
            std::perror("GDebug: ppoll");
            return;
        }
        // Clients first, in the order they came, then the newcomers.
        std::vector<Client> kept;
        for (std::size_t i = 0; i < clients_.size(); ++i) {
            auto& client = clients_[i];
            if (quit_ || polled[i + 1].revents == 0 || Serve(client))
                kept.push_back(std::move(client));
            else
                ::close(client.fd);
        }
        clients_ = std::move(kept);
        if (!quit_ && (polled[0].revents & POLLIN)) Accept();
    }
}

void ViewerServer::Accept() {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) clients_.push_back(Client{fd, {}});
}

bool ViewerServer::Serve(Client& client) {
    char chunk[65536];
    ssize_t got;
    do {
        got = ::recv(client.fd, chunk, sizeof(chunk), 0);
    } while (got < 0 && errno == EINTR);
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
        dbugintf::SendAll(client.fd, std::string(1, static_cast<char>(dbugintf::kAck)));
        return false;
    }
    const char* name = TypeName(type);
    if (name == nullptr) {
        std::fprintf(stderr, "GDebug: dropped a client that sent message type %u\n", type);
        return false;
    }
    std::fputs(name, out_);
    std::fputc('\t', out_);
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fputc('\n', out_);
    // Acknowledge only what is really written, so the sender knows the line is safe.
    if (std::fflush(out_) != 0 || std::ferror(out_)) {
        std::perror("GDebug: cannot write the output");
        return false;
    }
    return dbugintf::SendAll(client.fd, std::string(1, static_cast<char>(dbugintf::kAck)));
}

void ViewerServer::RemoveSocket() {
    if (listener_ < 0) return;
    ::close(listener_);
    listener_ = -1;
    ::unlink(socketPath_.c_str());
}

} // namespace gdebug
