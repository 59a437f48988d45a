// Reads commands line by line: words split at blanks, double-quoted words with doubled
// quotes inside, "#" comment lines and blank lines skipped, each command with its line number.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vornide {

struct TScriptLine {
    int Number = 0;
    std::vector<std::string> Words; // never empty
};

// EScriptError for a quoted word that does not end on its line.
std::vector<std::string> SplitWords(const std::string& line);

// `word` as a script writes it: in quotes when it is empty or holds a blank or a quote, so that
// SplitWords reads it back as the one word.
std::string QuotedWord(const std::string& word);

class TScriptReader {
public:
    // `nextLine` gives the source's lines in order and nothing at its end.
    explicit TScriptReader(std::function<std::optional<std::string>()> nextLine);

    // The next command, or nothing at the end. EScriptError (with LastLine() set to the
    // line) for a line that cannot be split.
    std::optional<TScriptLine> Next();
    int LastLine() const { return FLineNumber; }

private:
    std::function<std::optional<std::string>()> FNextLine;
    int FLineNumber = 0;
};

} // namespace vornide
