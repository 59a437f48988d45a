/*
 * Keeps one shared list of resource tables and searches it by name or by the class a form
 * description declares. Each registration object adds its table when constructed and removes it
 * when destroyed, so lookups follow the registrations alive at the time. Searches run from the
 * newest table to the oldest and return views into the registered data without copying, so a view
 * is good only while that data stays loaded.
 */
#include "Resources.h"

#include "SysUtils.h"

#include <algorithm>
#include <cctype>
#include <strings.h>
#include <vector>

namespace vcl {

namespace {
struct TTable {
    const TResourceEntry* Entries;
    size_t Count;
};
std::vector<TTable>& Tables() {
    // Built on first use, so a registration in a static constructor finds it ready whatever the
    // initialisation order, and it is destroyed after those registrations.
    static std::vector<TTable> tables;
    return tables;
}
bool EndsWith(const std::string& s, const char* suffix) {
    const size_t n = std::char_traits<char>::length(suffix);
    return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, suffix) == 0;
}
// The class of a description's root: "object Name: TClass" or "inherited Name: TClass".
std::string RootClass(std::string_view text) {
    const size_t colon = text.find(':');
    const size_t eol = text.find('\n');
    // The colon must be on the first line: "object Pad: TPad" gives "TPad", while a colon that
    // first appears in a later property gives an empty string.
    if (colon == std::string_view::npos || (eol != std::string_view::npos && colon > eol))
        return "";
    size_t b = colon + 1;
    while (b < text.size() && std::isblank(static_cast<unsigned char>(text[b])))
        ++b;
    size_t e = b;
    while (e < text.size() && (std::isalnum(static_cast<unsigned char>(text[e])) || text[e] == '_'))
        ++e;
    return std::string(text.substr(b, e - b));
}
} // namespace

TResourceRegistration::TResourceRegistration(const TResourceEntry* entries, size_t count)
    : FEntries(entries), FCount(count) {
    Tables().push_back({entries, count});
}

TResourceRegistration::~TResourceRegistration() {
    std::erase_if(Tables(), [this](const TTable& t) { return t.Entries == FEntries; });
}

bool FindResource(const std::string& name, std::string_view& data) {
    // Backwards, so a table registered later overrides an equal name in an earlier one.
    for (auto t = Tables().rbegin(); t != Tables().rend(); ++t)
        for (size_t i = 0; i < t->Count; ++i)
            if (strcasecmp(t->Entries[i].Name, name.c_str()) == 0) {
                data = std::string_view(reinterpret_cast<const char*>(t->Entries[i].Data),
                                        t->Entries[i].Size);
                return true;
            }
    return false;
}

std::string_view LoadResource(const std::string& name) {
    std::string_view data;
    if (!FindResource(name, data)) throw EReadError("Resource " + name + " not found");
    return data;
}

bool FindFormResource(const std::string& className, std::string& resourceName,
                      std::string_view& data) {
    for (auto t = Tables().rbegin(); t != Tables().rend(); ++t)
        for (size_t i = 0; i < t->Count; ++i) {
            const std::string name = t->Entries[i].Name;
            if (!EndsWith(name, ".dfm")) continue;
            std::string_view text(reinterpret_cast<const char*>(t->Entries[i].Data),
                                  t->Entries[i].Size);
            // Only the root's class counts; the resource's own name need not resemble it and is
            // handed back to the caller.
            if (strcasecmp(RootClass(text).c_str(), className.c_str()) == 0) {
                resourceName = name;
                data = text;
                return true;
            }
        }
    return false;
}

} // namespace vcl
