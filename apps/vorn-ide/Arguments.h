// Reading command arguments: numbers, and items named by their text or as #N.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vornide {

// EScriptError "WHAT must be a whole number from MIN, not WORD" unless the word is one from
// `min` to `max` ("from MIN to MAX" when `max` is below the 32-bit limit).
int IntArgument(const std::string& word, const std::string& what, int min = 0, int max = INT32_MAX);

// The index of `word` among `names`, spelt exactly so; EScriptError "WHAT takes one of NAME,
// ..., not WORD" when it is none of them.
int OneOf(const std::vector<std::string>& names, const std::string& word, const std::string& what);

// How an item's text is compared with the word.
enum class TMatch { Exact, Caption }; // Caption: without regard to case and accelerator marks

// The index of the item `word` names among `count` items: "#N" is the Nth from 0, any other
// word the first item whose text matches. EScriptError "no WHAT WORD" when none does.
int FindItem(int count, const std::function<std::string(int)>& text, const std::string& word,
             const std::string& what, TMatch match = TMatch::Exact);

} // namespace vornide
