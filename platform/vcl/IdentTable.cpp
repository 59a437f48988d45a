/*
 * Turns a list of names and values into two lookup functions, one for each direction, that search
 * the same read-only table from its start.
 */
#include "IdentTable.h"

#include <memory>
#include <strings.h>

namespace vcl {

TIdentMap IdentMapOf(std::vector<TIdentMapEntry> entries) {
    // Shared ownership keeps the table alive while either function exists.
    auto table = std::make_shared<const std::vector<TIdentMapEntry>>(std::move(entries));
    return {[table](const std::string& name, int64_t& value) {
                for (const auto& e : *table)
                    if (strcasecmp(e.Name, name.c_str()) == 0) return value = e.Value, true;
                return false;
            },
            [table](int64_t value, std::string& name) {
                for (const auto& e : *table)
                    if (e.Value == value) return name = e.Name, true;
                return false;
            }};
}

} // namespace vcl
