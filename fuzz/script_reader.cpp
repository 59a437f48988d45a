// The script reader on any text: each command's words, quoted again where they need it and
// joined by blanks, read back as the same words.
#include "FuzzCheck.h"

#include "ScriptError.h"
#include "ScriptReader.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream text{std::string(fuzz::Bytes(data, size))};
    vornide::TScriptReader reader([&]() -> std::optional<std::string> {
        std::string line;
        if (!std::getline(text, line)) return std::nullopt;
        return line;
    });
    try {
        while (const std::optional<vornide::TScriptLine> line = reader.Next()) {
            fuzz::Require(!line->Words.empty(), "a command has words");
            std::string joined;
            for (const std::string& word : line->Words)
                joined += (joined.empty() ? "" : " ") + vornide::QuotedWord(word);
            fuzz::Require(vornide::SplitWords(joined) == line->Words, "the words read back");
        }
    } catch (const vornide::EScriptError&) {
        fuzz::Require(reader.LastLine() > 0, "an error names its line");
    }
    return 0;
}
