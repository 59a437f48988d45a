/*
 * Holds one graphic of any class and tells its owner when that graphic is replaced or edited.
 * Assignments, loads and the Bitmap accessor each prepare a complete new graphic, or none, and
 * pass it to Take, the one place that stores it, hooks its change event and announces the change.
 * For loads the extension of the name alone picks the graphic class; the bytes play no part in
 * that choice.
 */
#include "Graphics.h"
#include "Jpeg.h"
#include "Published.h"

#include <filesystem>
#include <strings.h>

namespace vcl {

namespace {
// The graphic class a picture's file name asks for, by its extension.
std::unique_ptr<TGraphic> GraphicFor(const std::string& name) {
    const std::string ext = std::filesystem::path(name).extension().string();
    if (strcasecmp(ext.c_str(), ".png") == 0) return std::make_unique<TBitmap>();
    if (strcasecmp(ext.c_str(), ".jpg") == 0 || strcasecmp(ext.c_str(), ".jpeg") == 0)
        return std::make_unique<TJPEGImage>();
    throw EInvalidGraphic("Unknown picture file extension (" + ext + ") of \"" + name + "\"");
}
} // namespace

const TClassInfo& TPicture::StaticClass() {
    static const TClassInfo info = TClassBuilder<TPicture>("TPicture")
                                       .Prop("Graphic", &TPicture::Graphic, &TPicture::SetGraphic)
                                       .Build();
    return info;
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::SetGraphic(const TGraphic* graphic) { Take(graphic ? graphic->Clone() : nullptr); }

TBitmap* TPicture::Bitmap() {
    if (auto* bitmap = dynamic_cast<TBitmap*>(FGraphic.get())) return bitmap;
    // A JPEG or other graphic held so far is dropped, not converted: the caller gets a fresh
    // bitmap and OnChange runs.
    Take(std::make_unique<TBitmap>());
    return static_cast<TBitmap*>(FGraphic.get());
}

void TPicture::Assign(const TPersistent* source) {
    if (!source) return SetGraphic(nullptr);
    if (const auto* picture = dynamic_cast<const TPicture*>(source))
        return SetGraphic(picture->Graphic());
    if (const auto* graphic = dynamic_cast<const TGraphic*>(source)) return SetGraphic(graphic);
    inherited::Assign(source);
}

void TPicture::LoadFromFile(const std::string& fileName) {
    // Loading goes into a separate graphic, so an exception leaves the picture with the one it
    // had.
    auto graphic = GraphicFor(fileName);
    graphic->LoadFromFile(fileName);
    Take(std::move(graphic));
}

void TPicture::LoadFromResourceName(const std::string& name) {
    auto graphic = GraphicFor(name);
    graphic->LoadFromResourceName(name);
    Take(std::move(graphic));
}

void TPicture::SaveToFile(const std::string& fileName) const {
    if (!FGraphic) throw EInvalidGraphic("Cannot save an empty picture to \"" + fileName + "\"");
    FGraphic->SaveToFile(fileName);
}

void TPicture::Take(std::unique_ptr<TGraphic> graphic) {
    FGraphic = std::move(graphic);
    // Edits made directly on the held graphic, for instance through Bitmap(), reach the picture's
    // OnChange by this hook.
    if (FGraphic) FGraphic->OnChange = [this](TObject*) { Changed(); };
    Changed();
}

void TPicture::Changed() {
    if (OnChange) OnChange(this);
}

} // namespace vcl
