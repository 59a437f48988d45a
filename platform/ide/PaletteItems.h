// The palette's items as the designers offer them: ActiveDesigner -> Environment ->
// GetPaletteItem(class) -> IPalettePaint.
#pragma once

#include "ide/PaletteFile.h"

#include "ComponentDesigner.h"
#include "CountedService.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ide {

// One tool's item; it answers the paint interface unless its tool paints nothing.
class TPaletteItem final
    : public toolsapi::TCountedService<toolsapi::IPaletteItem, toolsapi::IPalettePaint> {
public:
    TPaletteItem(std::string className, bool paints)
        : FClassName(std::move(className)), FPaints(paints) {}
    const std::string& ClassName() const { return FClassName; }
    vcl::HResult QueryInterface(const vcl::TGUID& iid, void** obj) override;
    // The tool's 28 x 28 picture (ToolIcons.h) at (X, Y); the options select nothing.
    void Paint(vcl::TCanvas* canvas, int X, int Y, uint8_t options) override;

private:
    std::string FClassName;
    bool FPaints;
};

class TDesignEnvironment : public toolsapi::TCountedService<toolsapi::IDesignEnvironment> {
public:
    // An item for every tool of the pages that has a class (the frame tool has none).
    explicit TDesignEnvironment(const std::vector<TPalettePage>& pages);
    toolsapi::TServiceRef<toolsapi::IPaletteItem>
    GetPaletteItem(vcl::TComponentClass componentClass) override;

private:
    std::vector<std::unique_ptr<TPaletteItem>> FItems;
    // The first item of each class name, as the palette lists them.
    std::unordered_map<std::string, TPaletteItem*> FItemOfClass;
};

// The IDE's component designer, which ActiveDesigner gives.
class TComponentDesigner : public toolsapi::TCountedService<toolsapi::IComponentDesigner> {
public:
    explicit TComponentDesigner(TDesignEnvironment& environment) : FEnvironment(environment) {}
    toolsapi::TServiceRef<toolsapi::IDesignEnvironment> Environment() override {
        return toolsapi::TServiceRef<toolsapi::IDesignEnvironment>::AddRef(&FEnvironment);
    }

private:
    TDesignEnvironment& FEnvironment;
};

} // namespace ide
