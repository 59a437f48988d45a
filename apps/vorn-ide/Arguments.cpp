/*
 * Turns the words of a command into numbers and indexes, raising EScriptError with a message that
 * quotes the offending word when one does not fit.
 */
#include "Arguments.h"

#include "ScriptError.h"

#include "SysUtils.h"

namespace vornide {

int IntArgument(const std::string& word, const std::string& what, int min, int max) {
    int64_t value = 0;
    // The range is checked on the 64-bit value, so 4294967296 is refused here instead of becoming
    // 0 in the cast below.
    if (!vcl::TryStrToInt(word, value) || value < min || value > max)
        throw EScriptError(what + " must be a whole number from " + std::to_string(min) +
                           (max < INT32_MAX ? " to " + std::to_string(max) : "") + ", not " + word);
    return static_cast<int>(value);
}

int OneOf(const std::vector<std::string>& names, const std::string& word, const std::string& what) {
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == word) return static_cast<int>(i);
        list += (i ? ", " : "") + names[i];
    }
    throw EScriptError(what + " takes one of " + list + ", not " + word);
}

int FindItem(int count, const std::function<std::string(int)>& text, const std::string& word,
             const std::string& what, TMatch match) {
    // A lone "#" is compared as text. For longer words the "#" form wins, even over an item whose
    // text starts with "#".
    if (word.size() > 1 && word[0] == '#') {
        const int index = IntArgument(word.substr(1), what + " index");
        // IntArgument has already refused negatives; with three items "#2" passes and "#3" fails.
        if (index < count) return index;
        throw EScriptError("no " + what + " " + word + " (there are " + std::to_string(count) +
                           ")");
    }
    for (int i = 0; i < count; ++i) {
        const std::string item = text(i);
        if (match == TMatch::Exact ? item == word
                                   : vcl::SameText(vcl::StripHotkey(item), vcl::StripHotkey(word)))
            return i;
    }
    throw EScriptError("no " + what + " " + word);
}

} // namespace vornide
