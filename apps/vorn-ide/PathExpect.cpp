#include "PathExpect.h"

#include "ScriptError.h"

#include <charconv>
#include <sstream>

namespace vornide {

namespace {

bool ParseIndex(const std::string& part, size_t& index) {
    const char* end = part.data() + part.size();
    auto [ptr, error] = std::from_chars(part.data(), end, index);
    return !part.empty() && error == std::errc() && ptr == end;
}

// What stands where a path ends early, short enough for one error line.
std::string Describe(const nlohmann::json& value) {
    if (value.is_array()) return "a list of " + std::to_string(value.size());
    if (value.is_object()) return "an object";
    return ToText(value);
}

} // namespace

std::string ToText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const nlohmann::json& ValueAt(const nlohmann::json& state, const std::string& path) {
    const nlohmann::json* value = &state;
    std::string reached;
    size_t start = 0;
    while (true) {
        const size_t dot = path.find('.', start);
        const std::string part = path.substr(start, dot == std::string::npos ? dot : dot - start);
        size_t index = 0;
        if (value->is_object() && value->contains(part))
            value = &(*value)[part];
        else if (value->is_array() && ParseIndex(part, index) && index < value->size())
            value = &(*value)[index];
        else
            throw EScriptError("the state has no " + path + " (" +
                               (reached.empty() ? "the state" : reached) + " is " +
                               Describe(*value) + ")");
        reached += (reached.empty() ? "" : ".") + part;
        if (dot == std::string::npos) return *value;
        start = dot + 1;
    }
}

void Expect(const nlohmann::json& state, const std::string& path, const std::string& value) {
    // Writing a value out takes a call per level of nesting, so a value nested without bound
    // would end the program, as it would overflow the stack; the state is a few levels deep.
    constexpr int MaxDepth = 100;
    const auto bounded = [](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
        if (depth >= MaxDepth)
            throw EScriptError("the value is nested more than " + std::to_string(MaxDepth) +
                               " levels deep");
        return true;
    };
    // A word that is no JSON stands for itself: `expect window.caption "Vorn Palette"`.
    nlohmann::json expected = nlohmann::json::parse(value, bounded, false);
    if (expected.is_discarded()) expected = value;
    const nlohmann::json& actual = ValueAt(state, path);
    if (actual != expected)
        throw EScriptError("expected " + path + " to be " + ToText(expected) + ", but it is " +
                           ToText(actual));
}

std::vector<std::string> TextLines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

void ExpectLines(const std::string& what, const std::vector<std::string>& expected,
                 const std::vector<std::string>& actual) {
    if (actual != expected)
        throw EScriptError("expected the " + what + " lines " + ToText(expected) +
                           ", but they are " + ToText(actual));
}

} // namespace vornide
