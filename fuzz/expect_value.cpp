// A script's `expect PATH VALUE` on any path and value, "PATH\0VALUE", against a state of the
// program's shape: the expectation holds, or fails with a script error and nothing else; one
// that holds names a value equal to the state's; and every value, written out as `show` writes
// it, holds as an expectation of itself.
#include "FuzzCheck.h"

#include "PathExpect.h"
#include "ScriptError.h"

namespace {

const nlohmann::json& State() {
    static const nlohmann::json state = nlohmann::json::parse(R"({
        "time": 250, "package": {"loaded": true},
        "window": {"caption": "Vorn Palette", "visible": true, "hint": null,
                   "pageList": {"items": ["Standard", "Data Access", ""], "itemIndex": 0},
                   "buttons": [{"tag": 0, "hint": "TMainMenu", "left": 2, "flat": true,
                                "glyph": {"width": 24, "blank": false, "hash": "1f2e"}}]},
        "dialog": null, "ide": {"pages": [], "selectedIndex": -1}})");
    return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string_view> parts = fuzz::Split(fuzz::Bytes(data, size), '\0');
    if (parts.size() != 2) return 0;
    const std::string path(parts[0]), value(parts[1]);
    try {
        vornide::Expect(State(), path, value);
    } catch (const vornide::EScriptError&) {
        return 0;
    }
    const nlohmann::json& actual = vornide::ValueAt(State(), path);
    fuzz::Require(actual == nlohmann::json::parse(value, nullptr, false) || actual == value,
                  "an expectation that holds names the state's value");
    try {
        vornide::Expect(State(), path, vornide::ToText(actual));
    } catch (const vornide::EScriptError&) {
        fuzz::Require(false, "a value written out holds as an expectation of itself");
    }
    return 0;
}
