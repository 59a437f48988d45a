// The component classes of the palette's tools. A tool whose class the window library does
// not have gets a class of its own, made here and registered under the tool's name for the
// life of the IDE; its instances are plain components that report that class.
#pragma once

#include "ide/PaletteFile.h"

#include "Classes.h"

#include <memory>
#include <string>
#include <vector>

namespace ide {

class TToolClasses {
public:
    // Registers a class for every registered tool that has none yet (the frame tool excepted).
    explicit TToolClasses(const std::vector<TPalettePage>& pages);
    // Unregisters the classes made here.
    ~TToolClasses();
    TToolClasses(const TToolClasses&) = delete;
    TToolClasses& operator=(const TToolClasses&) = delete;

    // The class a drop of that tool creates: the frame tool makes a TFrame; nothing for a
    // tool without a registered class.
    vcl::TComponentClass ClassOfTool(const std::string& toolName) const;
    // A new component of `cls`, owned by `owner`.
    vcl::TComponent* Create(vcl::TComponentClass cls, vcl::TComponent* owner) const;

private:
    std::vector<std::unique_ptr<vcl::TClassInfo>> FMade;
    std::unique_ptr<vcl::TClassInfo> FFrameClass;
};

} // namespace ide
