/*
 * Makes sure each registered palette tool has a component class, and creates components from such
 * classes. The constructor fills the gaps in the class registry, lookups then go through that
 * registry, and the destructor takes out what was added.
 */
#include "ide/ToolClasses.h"

namespace ide {

namespace {

// An instance of a class made for a tool.
class TToolComponent : public vcl::TComponent {
public:
    TToolComponent(vcl::TComponent* owner, vcl::TClass cls) : vcl::TComponent(owner), FClass(cls) {}
    vcl::TClass ClassType() const override { return FClass; }

private:
    vcl::TClass FClass;
};

std::unique_ptr<vcl::TClassInfo> MakeClass(const std::string& name) {
    return std::make_unique<vcl::TClassInfo>(name, &vcl::TComponent::StaticClass());
}

} // namespace

TToolClasses::TToolClasses(const std::vector<TPalettePage>& pages)
    : FFrameClass(MakeClass("TFrame")) {
    for (const TPalettePage& page : pages)
        for (const TPaletteTool& tool : page.Tools) {
            // The registry test also skips a name listed twice, as its first listing has
            // registered it by then.
            if (!tool.Registered || tool.Name == FrameToolName || vcl::GetClass(tool.Name))
                continue;
            FMade.push_back(MakeClass(tool.Name));
            vcl::RegisterClass(FMade.back().get());
        }
}

// The classes are still alive here, since members are destroyed after this body.
TToolClasses::~TToolClasses() {
    for (const auto& cls : FMade)
        vcl::UnRegisterClass(cls.get());
}

vcl::TComponentClass TToolClasses::ClassOfTool(const std::string& toolName) const {
    if (toolName == FrameToolName) return FFrameClass.get();
    return vcl::GetClass(toolName);
}

// `cls` must not be null, which ClassOfTool can return.
vcl::TComponent* TToolClasses::Create(vcl::TComponentClass cls, vcl::TComponent* owner) const {
    if (cls->CanCreate()) return cls->Create(owner);
    return new TToolComponent(owner, cls);
}

} // namespace ide
