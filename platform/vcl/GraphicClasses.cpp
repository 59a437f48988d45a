// Registers the creatable picture classes by name when the library loads.
#include "Graphics.h"
#include "Jpeg.h"

namespace vcl {

namespace {
const struct TGraphicClasses {
    TGraphicClasses() {
        for (TClass cls : {&TBitmap::StaticClass(), &TPicture::StaticClass(), &TFont::StaticClass(),
                           &TJPEGImage::StaticClass()})
            RegisterClass(cls);
    }
} registration;
} // namespace

} // namespace vcl
