// The palette description parser on any text: pages with tools, or the library's read error.
#include "FuzzCheck.h"

#include "SysUtils.h"
#include "ide/PaletteFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        for (const ide::TPalettePage& page :
             ide::ParsePalette(std::string(fuzz::Bytes(data, size)), "fuzz.txt"))
            for (const ide::TPaletteTool& tool : page.Tools)
                fuzz::Require(!tool.Name.empty(), "a tool has a name");
    } catch (const vcl::Exception&) {
    }
    return 0;
}
