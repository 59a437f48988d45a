// PNG decoding on any bytes.
#include "PictureCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::CheckDecoding<vcl::TBitmap>(fuzz::Bytes(data, size));
    return 0;
}
