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

class TViewerServer {
public:
    // Takes the socket path; the output stays owned by the caller.
    TViewerServer(std::string socketPath, std::FILE* out);
    ~TViewerServer();
    TViewerServer(const TViewerServer&) = delete;
    TViewerServer& operator=(const TViewerServer&) = delete;

    // Binds the socket: fails when another viewer answers on it, or when the path is taken
    // by something other than a stale socket. The error text goes to `error`.
    bool Listen(std::string& error);

    // Serves until a quit message or SIGTERM/SIGINT; the socket is removed on the way out.
    void Run();

private:
    struct TClient {
        int Fd;
        dbugintf::TFrameReader Reader;
        std::string Unsent; // acknowledgements the client has not taken yet
    };
    using TClock = std::chrono::steady_clock;

    void Accept();
    // Reads what arrived and handles every complete message; false when the client is done.
    bool Serve(TClient& client);
    bool Handle(TClient& client, unsigned char type, const std::string& text);
    // Queues an acknowledgement and sends what the socket takes now; false when the client
    // has fallen too far behind or its socket failed.
    bool Acknowledge(TClient& client);
    bool Flush(TClient& client);
    // The wait until the listener is polled again: -1 (no pause) or milliseconds.
    int ListenerPause() const;
    void RemoveSocket();

    std::string FSocketPath;
    std::FILE* FOut;
    int FListener = -1;
    bool FQuit = false;
    std::vector<TClient> FClients;
    TClock::time_point FAcceptPausedUntil{};
};

} // namespace gdebug
