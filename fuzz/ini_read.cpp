// The INI reader on any bytes: it never fails, writes every byte back as it read it, and finds
// every section and key it lists.
#include "FuzzCheck.h"

#include "IniLines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const vcl::TIniLines lines(bytes);
    fuzz::Require(lines.Bytes() == bytes, "the lines give back the bytes read");
    for (const std::string& section : lines.Sections()) {
        fuzz::Require(lines.SectionExists(section), "a listed section exists");
        for (const auto& entry : lines.Entries(section))
            fuzz::Require(lines.Read(section, entry.Key).has_value(), "a listed key reads");
    }
    return 0;
}
