/*
 * Gives the designers a palette item for a component class and lets that item paint its tool's
 * picture. The environment builds its items once, from the pages, and keeps them; a lookup by
 * class name hands out a counted reference.
 */
#include "ide/PaletteItems.h"

#include "ide/ToolIcons.h"

#include "TypInfo.h"

namespace ide {

vcl::HResult TPaletteItem::QueryInterface(const vcl::TGUID& iid, void** obj) {
    if (!FPaints && iid == toolsapi::IPalettePaint::IID) {
        *obj = nullptr;
        return vcl::E_NOINTERFACE;
    }
    return TCountedService::QueryInterface(iid, obj);
}

void TPaletteItem::Paint(vcl::TCanvas* canvas, int X, int Y, uint8_t /*options*/) {
    if (canvas) PaintToolPicture(*canvas, X, Y, FClassName);
}

TDesignEnvironment::TDesignEnvironment(const std::vector<TPalettePage>& pages) {
    for (const TPalettePage& page : pages)
        for (const TPaletteTool& tool : page.Tools)
            if (tool.Name != FrameToolName) {
                FItems.push_back(std::make_unique<TPaletteItem>(tool.Name, tool.Paints));
                // A name listed twice keeps its first entry. The raw pointer stays valid while
                // FItems grows, since growth moves the unique_ptrs and not the items.
                FItemOfClass.try_emplace(tool.Name, FItems.back().get());
            }
}

toolsapi::TServiceRef<toolsapi::IPaletteItem>
TDesignEnvironment::GetPaletteItem(vcl::TComponentClass componentClass) {
    if (!componentClass) return {};
    const auto found = FItemOfClass.find(componentClass->ClassName());
    if (found == FItemOfClass.end()) return {};
    return toolsapi::TServiceRef<toolsapi::IPaletteItem>::AddRef(found->second);
}

} // namespace ide
