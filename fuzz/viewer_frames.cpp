// The viewer's frame decoder on any byte stream, cut into pieces by the input's first byte:
// the frames come out the same however the bytes arrive, each of them re-encodes to the bytes
// it came from, and a refused length stops the stream. Each message's text, escaped for the
// viewer's output, is one line that reads back as the text.
#include "FuzzCheck.h"

#include "ViewerProtocol.h"

#include <algorithm>
#include <string>

using dbugintf::TFrameReader;

namespace {

struct Decoded {
    std::vector<TFrameReader::TFrame> frames;
    bool good = true;
};

Decoded Decode(std::string_view stream, size_t piece) {
    TFrameReader reader;
    Decoded decoded;
    std::uint32_t badLength = 0;
    for (size_t at = 0; at < stream.size() && decoded.good; at += piece)
        decoded.good = reader.Append(stream.substr(at, piece), decoded.frames, badLength);
    return decoded;
}

// The text EscapeLine escaped: \\, \n, \r and \xHH back to their bytes.
std::string Unescaped(std::string_view line) {
    std::string text;
    for (size_t at = 0; at < line.size(); ++at) {
        if (line[at] != '\\' || at + 1 == line.size()) {
            text += line[at];
            continue;
        }
        const char code = line[++at];
        if (code == 'x' && at + 2 < line.size()) {
            text += static_cast<char>(std::stoi(std::string(line.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            text += code == 'n' ? '\n' : code == 'r' ? '\r' : code;
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t piece = data[0] % 16 + 1;
    const std::string_view stream = fuzz::Bytes(data + 1, size - 1);

    const Decoded whole = Decode(stream, std::max<size_t>(stream.size(), 1));
    const Decoded pieces = Decode(stream, piece);
    fuzz::Require(whole.good == pieces.good, "the pieces are refused as the whole is");
    fuzz::Require(whole.frames.size() == pieces.frames.size(), "the pieces give as many frames");
    std::string encoded;
    for (size_t i = 0; i < whole.frames.size(); ++i) {
        const TFrameReader::TFrame& frame = whole.frames[i];
        fuzz::Require(frame.Type == pieces.frames[i].Type && frame.Text == pieces.frames[i].Text,
                      "the pieces give the same frames");
        encoded += dbugintf::EncodeFrame(frame.Type, frame.Text);
        const std::string line = dbugintf::EscapeLine(frame.Text);
        fuzz::Require(line.find_first_of("\r\n") == line.npos, "a message is one line");
        fuzz::Require(Unescaped(line) == frame.Text, "the line reads back as the message");
    }
    fuzz::Require(stream.starts_with(encoded), "the frames re-encode to the bytes they came from");
    return 0;
}
