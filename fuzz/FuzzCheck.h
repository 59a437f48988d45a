// What the fuzz targets share: the input as bytes, and properties that end the run when they
// do not hold, so that libFuzzer keeps the input that broke them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void Require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property does not hold: %s\n", property);
    std::abort();
}

// The input cut at `separator`: "a\0b" gives "a" and "b", "" gives one empty piece.
inline std::vector<std::string_view> Split(std::string_view bytes, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t at = 0;;) {
        const size_t end = bytes.find(separator, at);
        pieces.push_back(bytes.substr(at, end - at));
        if (end == std::string_view::npos) return pieces;
        at = end + 1;
    }
}

// A list's items (anything with Count() and operator[]), to compare whole lists.
template <class List> std::vector<std::string> Items(const List& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.Count(); ++i)
        items.push_back(list[i]);
    return items;
}

} // namespace fuzz
