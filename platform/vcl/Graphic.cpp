/*
 * Loads and saves pictures, leaving the format to each class's LoadFromBytes and SaveToBytes.
 * Loading fetches all the bytes first, from a file or a resource, then decodes them inside
 * NamingSource, which adds the source to a decoder's error. A file that cannot be read or written
 * also ends in EInvalidGraphic.
 */
#include "Graphics.h"
#include "Published.h"
#include "Resources.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace vcl {

namespace {
// Runs a step that decodes a picture; its error names the picture.
template <class Step> void NamingSource(const std::string& what, Step step) {
    try {
        // Only EInvalidGraphic is reworded; other exceptions pass through unchanged.
        step();
    } catch (const EInvalidGraphic& e) {
        throw EInvalidGraphic("Cannot read picture " + what + ": " + e.Message());
    }
}
} // namespace

void CheckPictureSize(const char* format, uint64_t width, uint64_t height) {
    // The sides are tested first, so the product is at most 16384 * 16384 and cannot overflow.
    // 16384 x 1024 just passes; 16384 x 1025 does not.
    if (width <= MaxPictureSide && height <= MaxPictureSide && width * height <= MaxPicturePixels)
        return;
    throw EInvalidGraphic(std::string(format) + ": the picture declares " + std::to_string(width) +
                          " x " + std::to_string(height) + " pixels, more than the limit of " +
                          std::to_string(MaxPictureSide) + " a side and " +
                          std::to_string(MaxPicturePixels) + " in all");
}

const TClassInfo& TGraphic::StaticClass() {
    static const TClassInfo info = TClassBuilder<TGraphic>("TGraphic").Build();
    return info;
}

void TGraphic::SetTransparent(bool transparent) {
    if (FTransparent == transparent) return;
    FTransparent = transparent;
    Changed();
}

void TGraphic::LoadFromFile(const std::string& fileName) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileBytes(fileName);
    } catch (const EReadError& e) {
        throw EInvalidGraphic(e.Message());
    }
    if (!bytes)
        throw EInvalidGraphic("Cannot open picture file \"" + fileName +
                              "\": " + std::strerror(ENOENT));
    NamingSource("file \"" + fileName + "\"", [&] { LoadFromBytes(*bytes); });
}

void TGraphic::SaveToFile(const std::string& fileName) const {
    // Encoded before the file is opened, since opening truncates it: an encoder that throws leaves
    // the old file intact.
    const std::string bytes = SaveToBytes();
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a write that fails only then still shows in the test
    // below.
    out.close();
    if (!out)
        throw EInvalidGraphic("Cannot write picture file \"" + fileName +
                              "\": " + std::strerror(errno));
}

void TGraphic::LoadFromResourceName(const std::string& name) {
    const std::string_view bytes = LoadResource(name);
    NamingSource("resource \"" + name + "\"", [&] { LoadFromBytes(bytes); });
}

} // namespace vcl
