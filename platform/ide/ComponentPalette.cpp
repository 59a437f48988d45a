#include "ide/ComponentPalette.h"

#include "Published.h"

namespace ide {

const vcl::TClassInfo& TComponentPalette::StaticClass() {
    static const vcl::TClassInfo info =
        vcl::TClassBuilder<TComponentPalette>("TComponentPalette")
            .Prop("PalToolCount", &TComponentPalette::PalToolCount)
            .Prop("SelectedIndex", &TComponentPalette::SelectedIndex,
                  &TComponentPalette::SetSelectedIndex)
            .Prop("SelectedToolName", &TComponentPalette::SelectedToolName)
            .Prop("Selector", &TComponentPalette::Selector)
            .Build();
    return info;
}

TComponentPalette::TComponentPalette(vcl::TComponent* AOwner) : vcl::TCustomControl(AOwner) {
    FSelector = new vcl::TSpeedButton(this);
    FSelector->SetParent(this);
    FSelector->SetBounds(0, 0, 28, 28);
    FSelector->SetHint("Selector");
    FSelector->OnClick = [this](vcl::TObject* Sender) { SelectorClick(Sender); };
}

void TComponentPalette::SetPages(std::vector<TPalettePage> pages) {
    FPages = std::move(pages);
    FPageIndex = FPages.empty() ? -1 : 0;
    FSelectedIndex = -1;
}

void TComponentPalette::SetPageIndex(int index) {
    if (index < 0 || index >= static_cast<int>(FPages.size()))
        throw vcl::EListError("Palette page index out of bounds (" + std::to_string(index) + ")");
    FPageIndex = index;
    FSelectedIndex = -1;
}

const std::vector<TPaletteTool>& TComponentPalette::Tools() const {
    static const std::vector<TPaletteTool> none;
    return FPageIndex < 0 ? none : FPages[FPageIndex].Tools;
}

int TComponentPalette::PalToolCount() const { return static_cast<int>(Tools().size()); }

void TComponentPalette::SetSelectedIndex(int index) {
    if (index < 0 || index >= PalToolCount()) return;
    FSelectedIndex = index;
}

std::string TComponentPalette::SelectedToolName() const {
    return FSelectedIndex < 0 ? std::string() : Tools()[FSelectedIndex].Name;
}

int TComponentPalette::IndexOfTool(const std::string& name) const {
    const auto& tools = Tools();
    for (size_t i = 0; i < tools.size(); ++i)
        if (tools[i].Name == name) return static_cast<int>(i);
    return -1;
}

void TComponentPalette::SelectorClick(vcl::TObject* /*Sender*/) { FSelectedIndex = -1; }

} // namespace ide
