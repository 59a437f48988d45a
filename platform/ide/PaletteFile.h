// The palette's pages and tools: from a palette description file or a palette shipped with
// the IDE (ShippedPalettes.h).
//
//   # a comment
//   [Standard]
//   Frames
//   TButton
//   TGhost unregistered
//   TPlain nopaint
//
// A line in brackets starts a page; each other line is a tool of the page: its name, then
// optional flags: `unregistered` (no class under the name) and `nopaint` (no picture).
#pragma once

#include <string>
#include <vector>

namespace ide {

// The tool that places frames; it has no component class of its own.
inline constexpr const char* FrameToolName = "Frames";

struct TPaletteTool {
    std::string Name;
    bool Registered = true;
    bool Paints = true;
};

struct TPalettePage {
    std::string Caption;
    std::vector<TPaletteTool> Tools;
};

// EReadError naming the file and line for a tool before any page, an unknown flag, a page
// without a caption or a file that cannot be read.
std::vector<TPalettePage> ReadPaletteFile(const std::string& fileName);
std::vector<TPalettePage> ParsePalette(const std::string& text, const std::string& source);

} // namespace ide
