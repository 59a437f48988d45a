/*
 * Splits script lines into words and hands them out as numbered commands. TScriptReader pulls
 * lines from the function it is given, passes over blank and comment lines, and leaves the rest to
 * SplitWords; QuotedWord does the reverse for one word.
 */
#include "ScriptReader.h"

#include "ScriptError.h"

namespace vornide {

namespace {

// The '\r' keeps a CRLF line end out of the last word.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

} // namespace

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        if (i == line.size()) return words;
        std::string word;
        // A quote opens a quoted word only at its start: a"b is one plain word, quote included.
        if (line[i] == '"') {
            for (++i;; ++i) {
                if (i == line.size()) throw EScriptError("a quoted word does not end: " + line);
                if (line[i] == '"') {
                    // A doubled quote adds one: "b ""c""" reads as b "c".
                    if (i + 1 < line.size() && line[i + 1] == '"')
                        ++i;
                    else
                        break;
                }
                word += line[i];
            }
            ++i;
            if (i < line.size() && !IsBlank(line[i]))
                throw EScriptError("a blank must follow a quoted word: " + line);
        } else {
            while (i < line.size() && !IsBlank(line[i]))
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
}

std::string QuotedWord(const std::string& word) {
    if (!word.empty() && word.find_first_of(" \t\r\"") == word.npos) return word;
    std::string quoted = "\"";
    for (char c : word)
        quoted += c == '"' ? std::string(2, c) : std::string(1, c);
    return quoted + "\"";
}

TScriptReader::TScriptReader(std::function<std::optional<std::string>()> nextLine)
    : FNextLine(std::move(nextLine)) {}

std::optional<TScriptLine> TScriptReader::Next() {
    while (std::optional<std::string> line = FNextLine()) {
        // Counted before skipping and splitting, so errors name the true line.
        ++FLineNumber;
        const size_t first = line->find_first_not_of(" \t\r");
        if (first == std::string::npos || (*line)[first] == '#') continue;
        return TScriptLine{FLineNumber, SplitWords(*line)};
    }
    return std::nullopt;
}

} // namespace vornide
