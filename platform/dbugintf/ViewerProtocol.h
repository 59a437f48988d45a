#pragma once
// The wire format between the client and the viewer, and the socket calls both sides share.
// A message is a 4-byte little-endian length of the rest, one type byte, then the text; the
// viewer answers AckByte once the line is written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dbugintf {

inline constexpr unsigned char AckByte = 0x06;
// With an empty text: the viewer acknowledges, removes its socket and exits.
inline constexpr unsigned char QuitType = 0xFF;
inline constexpr std::size_t HeaderSize = 4;
// Larger frames are refused: a bad length must not make the viewer allocate without bound.
inline constexpr std::uint32_t MaxFrameLength = 16u << 20;

std::string EncodeFrame(unsigned char type, std::string_view text);
std::uint32_t DecodeLength(const unsigned char* header);

// Cuts the bytes a client sends, as they arrive, into whole frames.
class TFrameReader {
public:
    struct TFrame {
        unsigned char Type;
        std::string Text;
    };

    // Adds what arrived and appends every frame it completes to `frames`. False for a frame of
    // length 0 or longer than MaxFrameLength (its length goes to `badLength`): the stream
    // cannot be followed past it, and the frames before it are still in `frames`.
    bool Append(std::string_view bytes, std::vector<TFrame>& frames, std::uint32_t& badLength);

private:
    std::string FPending;
};

// A message's text as one line of the viewer's output: a backslash, line feed and carriage
// return become \\, \n and \r, any other control character but the tab \xHH.
std::string EscapeLine(std::string_view text);

// A connected stream socket to the path (close-on-exec), or -1.
int ConnectUnix(const std::string& path);
// A bound, listening socket at the path, or -1 with errno set.
int ListenUnix(const std::string& path);

// Whole-buffer transfers that retry on interruption and never raise SIGPIPE.
bool SendAll(int fd, std::string_view bytes);
bool ReceiveAll(int fd, void* buffer, std::size_t size);

// Sends a frame and waits for the acknowledgement.
bool Exchange(int fd, std::string_view frame);

} // namespace dbugintf
