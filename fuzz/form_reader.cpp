// The form description reader on any text read into a form: a description is read or refused
// with the library's error, and the form is freed whole either way.
#include "FuzzCheck.h"

#include "FormReader.h"
#include "Forms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vcl::TOwned<vcl::TForm> form(new vcl::TForm(nullptr));
    try {
        vcl::ReadComponentText(form.get(), fuzz::Bytes(data, size), "fuzz.dfm");
    } catch (const vcl::Exception&) {
    }
    return 0;
}
