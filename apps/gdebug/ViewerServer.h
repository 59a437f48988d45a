#pragma once
// The viewer's loop: accepts clients on a Unix socket and writes each message they send as
// one line "<type name>\t<text>" (the text escaped, EscapeLine), in the order received.
//
// One client never holds up another: sockets are non-blocking, each client's unsent
// acknowledgements wait in its own bounded queue, and a client that lets it overflow (it never
// reads them) is dropped. An accept that fails (no descriptor left) pauses the listener
// briefly instead of polling it again at once.
#include "ViewerProtocol.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace gdebug {

class ViewerServer {
public:
    // Takes the socket path; the output stays owned by the caller.
    ViewerServer(std::string socketPath, std::FILE* out);
    ~ViewerServer();
    ViewerServer(const ViewerServer&) = delete;
    ViewerServer& operator=(const ViewerServer&) = delete;

    // Binds the socket: fails when another viewer answers on it, or when the path is taken
    // by something other than a stale socket. The error text goes to `error`.
    bool Listen(std::string& error);

    // Serves until a quit message or SIGTERM/SIGINT; the socket is removed on the way out.
    void Run();

private:
    struct Client {
        int fd;
        dbugintf::FrameReader reader;
        std::string unsent; // acknowledgements the client has not taken yet
    };
    using Clock = std::chrono::steady_clock;

    void Accept();
    // Reads what arrived and handles every complete message; false when the client is done.
    bool Serve(Client& client);
    bool Handle(Client& client, unsigned char type, const std::string& text);
    // Queues an acknowledgement and sends what the socket takes now; false when the client
    // has fallen too far behind or its socket failed.
    bool Acknowledge(Client& client);
    bool Flush(Client& client);
    // The wait until the listener is polled again: -1 (no pause) or milliseconds.
    int ListenerPause() const;
    void RemoveSocket();

    std::string socketPath_;
    std::FILE* out_;
    int listener_ = -1;
    bool quit_ = false;
    std::vector<Client> clients_;
    Clock::time_point acceptPausedUntil_{};
};

} // namespace gdebug
