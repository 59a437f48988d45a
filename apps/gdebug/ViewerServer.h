#pragma once
// The viewer's loop: accepts clients on a Unix socket and writes each message they send as
// one line "<type name>\t<text>", in the order received.
#include "ViewerProtocol.h"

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
    };

    void Accept();
    // Reads what arrived and handles every complete message; false when the client is done.
    bool Serve(Client& client);
    bool Handle(Client& client, unsigned char type, const std::string& text);
    void RemoveSocket();

    std::string socketPath_;
    std::FILE* out_;
    int listener_ = -1;
    bool quit_ = false;
    std::vector<Client> clients_;
};

} // namespace gdebug
