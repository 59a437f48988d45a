// `expect PATH VALUE`: a value of the state named by keys and list indexes joined by dots
// ("window.buttons.13.left"), compared with a JSON value.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vornide {

// The value as one line of JSON. Names are bytes, not always UTF-8: a byte that is not part of
// valid UTF-8 is written as U+FFFD instead of failing the dump.
std::string ToText(const nlohmann::json& value);

// The value at `path`; EScriptError naming the path when a key or index does not exist.
const nlohmann::json& ValueAt(const nlohmann::json& state, const std::string& path);

// EScriptError "expected PATH to be VALUE, but it is ACTUAL" when the value differs. A VALUE
// that is no JSON is the string it spells (a JSON string needs its quotes doubled in a word);
// one nested more than 100 levels deep is an EScriptError of its own.
void Expect(const nlohmann::json& state, const std::string& path, const std::string& value);

// The lines of a text, each without its line end ("\n" or "\r\n").
std::vector<std::string> TextLines(const std::string& text);

// EScriptError "expected the WHAT lines [...], but they are [...]" when the lines differ.
void ExpectLines(const std::string& what, const std::vector<std::string>& expected,
                 const std::vector<std::string>& actual);

} // namespace vornide
