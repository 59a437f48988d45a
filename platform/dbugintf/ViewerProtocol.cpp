/*
 * Turns messages into length-prefixed frames and back, and moves bytes over Unix stream sockets.
 * The length counts the type byte and the text but not the header, so a valid one is at least 1.
 * TFrameReader gathers bytes until a frame is complete and keeps the remainder for the next
 * Append. Exchange joins the two directions: it sends one frame and succeeds only when the single
 * byte that comes back is the acknowledgement.
 */
#include "ViewerProtocol.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace dbugintf {

namespace {

bool FillAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating zero: a sun_path of 108 bytes, as on Linux, takes at
    // most 107 characters.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

} // namespace

std::string EncodeFrame(unsigned char type, std::string_view text) {
    // For the text "abc" the length is 4, sent low byte first as 04 00 00 00, then the type byte
    // and the three characters.
    const auto length = static_cast<std::uint32_t>(text.size() + 1);
    std::string frame;
    frame.reserve(HeaderSize + length);
    for (int shift = 0; shift < 32; shift += 8)
        frame.push_back(static_cast<char>((length >> shift) & 0xFF));
    frame.push_back(static_cast<char>(type));
    frame.append(text);
    return frame;
}

std::uint32_t DecodeLength(const unsigned char* header) {
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < HeaderSize; ++i)
        length |= static_cast<std::uint32_t>(header[i]) << (8 * i);
    return length;
}

bool TFrameReader::Append(std::string_view bytes, std::vector<TFrame>& frames,
                          std::uint32_t& badLength) {
    FPending.append(bytes);
    std::size_t at = 0;
    bool good = true;
    while (FPending.size() - at >= HeaderSize) {
        const std::uint32_t length =
            DecodeLength(reinterpret_cast<const unsigned char*>(FPending.data() + at));
        // Frames decoded before a bad length are still handed out. The bad header stays at the
        // front of FPending, so each later Append is refused as well.
        if (length == 0 || length > MaxFrameLength) {
            badLength = length;
            good = false;
            break;
        }
        // An incomplete frame waits for more bytes. The subtraction cannot wrap, because the loop
        // condition guarantees a whole header.
        if (FPending.size() - at - HeaderSize < length) break;
        frames.push_back(TFrame{static_cast<unsigned char>(FPending[at + HeaderSize]),
                                FPending.substr(at + HeaderSize + 1, length - 1)});
        at += HeaderSize + length;
    }
    FPending.erase(0, at);
    return good;
}

std::string EscapeLine(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is doubled so that a typed backslash and n stay distinct from a newline.
        // Byte 0x1B becomes \x1B, while tabs and bytes from 0x80 up pass unchanged, which keeps
        // UTF-8 text intact.
        if (c == '\\')
            line += "\\\\";
        else if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else if ((byte < 0x20 && c != '\t') || byte == 0x7F)
            line.append("\\x").append(1, hex[byte >> 4]).append(1, hex[byte & 15]);
        else
            line += c;
    }
    return line;
}

int ConnectUnix(const std::string& path) {
    sockaddr_un address;
    if (!FillAddress(path, address)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int rc;
    do {
        rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    } while (rc < 0 && errno == EINTR);
    if (rc < 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int ListenUnix(const std::string& path) {
    sockaddr_un address;
    if (!FillAddress(path, address)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) < 0 ||
        ::listen(fd, 16) < 0) {
        // Closing may overwrite errno, so the error from bind or listen is kept for the caller.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL a peer that has closed would raise SIGPIPE, which by default ends
        // the process. One send may take only part of the bytes, hence the loop.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool ReceiveAll(int fd, void* buffer, std::size_t size) {
    auto* at = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = ::recv(fd, at, size, 0);
        if (got < 0 && errno == EINTR) continue;
        // Zero means the peer closed before all bytes came; a receive timeout set on the socket
        // ends here too.
        if (got <= 0) return false;
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool Exchange(int fd, std::string_view frame) {
    unsigned char answer = 0;
    return SendAll(fd, frame) && ReceiveAll(fd, &answer, 1) && answer == AckByte;
}

} // namespace dbugintf
