/*
 * Checks how a frame reader cuts a byte stream into typed texts, whatever the size of the pieces,
 * and where it stops at a bad length. Finished frames are added to the caller's list, and the
 * reader keeps an unfinished one until the next call.
 */
#include "ViewerProtocol.h"

#include <gtest/gtest.h>

using dbugintf::EncodeFrame;
using dbugintf::TFrameReader;

namespace {

std::vector<std::string> Texts(const std::vector<TFrameReader::TFrame>& frames) {
    std::vector<std::string> texts;
    for (const auto& frame : frames)
        texts.push_back(std::to_string(frame.Type) + ":" + frame.Text);
    return texts;
}

TEST(TFrameReader, FramesComeWholeHoweverTheBytesArrive) {
    const std::string stream = EncodeFrame(1, "first") + EncodeFrame(2, "") + EncodeFrame(3, "x");
    // Pieces of one byte split every length and text; the last size brings all three frames in one
    // call.
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{7}, stream.size()}) {
        SCOPED_TRACE(piece);
        TFrameReader reader;
        std::vector<TFrameReader::TFrame> frames;
        std::uint32_t bad = 0;
        for (std::size_t at = 0; at < stream.size(); at += piece)
            ASSERT_TRUE(reader.Append(std::string_view(stream).substr(at, piece), frames, bad));
        EXPECT_EQ(Texts(frames), (std::vector<std::string>{"1:first", "2:", "3:x"}));
    }
}

TEST(TFrameReader, ALengthOfZeroOrBeyondTheLimitStopsTheStreamAfterTheFramesBeforeIt) {
    for (std::uint32_t length : {0u, dbugintf::MaxFrameLength + 1}) {
        std::string header(4, '\0');
        // The length goes out low byte first: 258 would become 2, 1, 0, 0.
        for (int i = 0; i < 4; ++i)
            header[i] = static_cast<char>(length >> (8 * i));
        TFrameReader reader;
        std::vector<TFrameReader::TFrame> frames;
        // Starts as neither tested length, so a match shows that Append wrote it.
        std::uint32_t bad = 1;
        EXPECT_FALSE(reader.Append(EncodeFrame(1, "kept") + header, frames, bad));
        EXPECT_EQ(bad, length);
        EXPECT_EQ(Texts(frames), std::vector<std::string>{"1:kept"});
    }
}

} // namespace
