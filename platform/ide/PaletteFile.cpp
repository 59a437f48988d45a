/*
 * Turns a palette description into pages in one pass, adding each tool to the page opened last.
 * Errors in the text end in Fail, which throws with source and line, so a caller gets the whole
 * palette or none.
 */
#include "ide/PaletteFile.h"

#include "SysUtils.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace ide {

namespace {

[[noreturn]] void Fail(const std::string& source, int line, const std::string& what) {
    throw vcl::EReadError(source + ", line " + std::to_string(line) + ": " + what);
}

// The line arrives trimmed and not empty, so there is a name to read. Flags may come in any order,
// and repeating one changes nothing.
TPaletteTool ParseTool(const std::string& line, const std::string& source, int lineNo) {
    std::istringstream words(line);
    TPaletteTool tool;
    words >> tool.Name;
    for (std::string flag; words >> flag;) {
        if (flag == "unregistered")
            tool.Registered = false;
        else if (flag == "nopaint")
            tool.Paints = false;
        else
            Fail(source, lineNo, "unknown flag " + flag + " of tool " + tool.Name);
    }
    return tool;
}

} // namespace

std::vector<TPalettePage> ParsePalette(const std::string& text, const std::string& source) {
    std::vector<TPalettePage> pages;
    // A file saved by an editor that marks UTF-8 starts with the byte order mark.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream lines(text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size())
                                                             : text);
    int lineNo = 0;
    for (std::string raw; std::getline(lines, raw);) {
        // Blank and comment lines count too, so a reported number matches the one an editor shows.
        ++lineNo;
        // Trimming also removes the carriage return of a Windows line ending, which the control
        // character check would reject.
        const std::string line = vcl::Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        // A binary file given by mistake: its bytes would make no useful message.
        if (std::ranges::any_of(line, [](unsigned char c) { return c < ' ' && c != '\t'; }))
            Fail(source, lineNo, "a control character: this is no palette description");
        if (line.front() == '[') {
            // The length check turns down "[]"; "[Standard]", 10 characters long, yields the 8
            // between its brackets.
            if (line.back() != ']' || line.size() < 3) Fail(source, lineNo, "bad page line");
            pages.push_back({line.substr(1, line.size() - 2), {}});
        } else {
            // Keeps back() from being called on an empty list.
            if (pages.empty()) Fail(source, lineNo, "tool " + line + " before any page");
            pages.back().Tools.push_back(ParseTool(line, source, lineNo));
        }
    }
    return pages;
}

std::vector<TPalettePage> ReadPaletteFile(const std::string& fileName) {
    const std::optional<std::string> text = vcl::ReadFileBytes(fileName);
    // Only a failed read is an error; an empty file gives no pages.
    if (!text) throw vcl::EReadError("Cannot open palette file " + fileName);
    return ParsePalette(*text, fileName);
}

} // namespace ide
