// Comma text round trips: any list (the input cut at NUL bytes) written as comma text reads
// back the same, and any text read as comma text reads back the same after writing it.
#include "FuzzCheck.h"

#include "StringList.h"

namespace {

std::vector<std::string> ReadBack(const std::string& commaText) {
    vcl::TStringList list;
    list.SetCommaText(commaText);
    return fuzz::Items(list);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);

    vcl::TStringList list;
    if (!bytes.empty())
        for (std::string_view item : fuzz::Split(bytes, '\0'))
            list.Add(std::string(item));
    fuzz::Require(ReadBack(list.CommaText()) == fuzz::Items(list),
                  "a list reads back from its text");

    vcl::TStringList read;
    read.SetCommaText(std::string(bytes));
    fuzz::Require(ReadBack(read.CommaText()) == fuzz::Items(read),
                  "a text read reads back the same");
    return 0;
}
