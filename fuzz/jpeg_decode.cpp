// JPEG decoding on any bytes.
#include "PictureCheck.h"

#include "Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::CheckDecoding<vcl::TJPEGImage>(fuzz::Bytes(data, size));
    return 0;
}
