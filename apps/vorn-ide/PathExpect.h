// `expect PATH VALUE`: a value of the state named by keys and list indexes joined by dots
// ("window.buttons.13.left"), compared with a JSON value.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace vornide {

// The value at `path`; ScriptError naming the path when a key or index does not exist.
const nlohmann::json& ValueAt(const nlohmann::json& state, const std::string& path);

// ScriptError "expected PATH to be VALUE, but it is ACTUAL" when the value differs. A VALUE
// that is no JSON is the string it spells (a JSON string needs its quotes doubled in a word).
void Expect(const nlohmann::json& state, const std::string& path, const std::string& value);

} // namespace vornide
