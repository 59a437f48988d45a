// The INI reader on any bytes: it never fails, writes every byte back as it read it, finds
// every section and key it lists, and a section read straight from the bytes lists the same
// entries as the lines do.
#include "FuzzCheck.h"

#include "IniLines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    const vcl::TIniLines lines(bytes);
    fuzz::Require(lines.Bytes() == bytes, "the lines give back the bytes read");
    for (const std::string& section : lines.Sections()) {
        fuzz::Require(lines.SectionExists(section), "a listed section exists");
        fuzz::Require(vcl::TIniLines::Entries(bytes, section) == lines.Entries(section),
                      "the bytes and the lines list a section's entries alike");
        for (const auto& entry : lines.Entries(section))
            fuzz::Require(lines.Read(section, entry.Key).has_value(), "a listed key reads");
    }
    return 0;
}
