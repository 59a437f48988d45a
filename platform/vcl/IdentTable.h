// Identifier maps built from a fixed table of names and values (colours, character sets).
#pragma once

#include "TypInfo.h"

#include <vector>

namespace vcl {

struct TIdentMapEntry {
    int64_t Value;
    const char* Name;
};

// Names match without regard to case; a value maps back to its first name in the table.
TIdentMap IdentMapOf(std::vector<TIdentMapEntry> entries);

} // namespace vcl
