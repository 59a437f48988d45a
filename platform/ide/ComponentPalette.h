// TComponentPalette: the IDE's component palette. It shows one page of tools at a time; a
// selected tool is what the next click on a designer drops, and the selector (the arrow)
// means no tool.
//
// Looks: the selector at the left, then the page's tool pictures in a row, each 28 pixels
// wide; the selected one (or the selector) sunken.
#pragma once

#include "ide/PaletteFile.h"

#include "Buttons.h"
#include "Controls.h"

#include <string>
#include <vector>

namespace ide {

class TComponentPalette : public vcl::TCustomControl {
    VCL_DECLARE_CLASS(TComponentPalette, vcl::TCustomControl)
public:
    explicit TComponentPalette(vcl::TComponent* AOwner);

    const std::vector<TPalettePage>& Pages() const { return FPages; }
    // Shows the first page, on the selector.
    void SetPages(std::vector<TPalettePage> pages);
    int PageIndex() const { return FPageIndex; }
    // Shows that page, on the selector; EListError for an index outside the pages.
    void SetPageIndex(int index);

    // The tools on the page shown.
    int PalToolCount() const;
    // -1 on the selector.
    int SelectedIndex() const { return FSelectedIndex; }
    // Selects that tool of the page shown; an index outside the page changes nothing.
    void SetSelectedIndex(int index);
    // The selected tool's name; empty on the selector.
    std::string SelectedToolName() const;
    // The arrow: a click on it leaves no tool selected.
    vcl::TSpeedButton* Selector() const { return FSelector; }
    // The published "Selector": the arrow, or nothing while it is hidden from lookups by
    // name (the IDE itself still has it).
    vcl::TSpeedButton* PublishedSelector() const {
        return FSelectorPublished ? FSelector : nullptr;
    }
    void SetSelectorPublished(bool published) { FSelectorPublished = published; }
    // The index of a tool on the page shown, or -1.
    int IndexOfTool(const std::string& name) const;
    // Where a tool's picture lies, in the palette's coordinates.
    vcl::TRect ToolRect(int index) const;

    // A left press on a tool's picture selects it.
    void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;

protected:
    void Paint(vcl::TCanvas& canvas) const override;
    // The selector sunken while no tool is selected.
    void PaintOver(vcl::TCanvas& canvas) const override;

private:
    const std::vector<TPaletteTool>& Tools() const;
    void SelectorClick(vcl::TObject* Sender);
    // Selects a tool (-1: the selector); only the two pictures whose looks change repaint.
    void Select(int index);
    // Marks a tool's picture (-1: the selector's) for repainting.
    void InvalidateTool(int index);
    std::vector<TPalettePage> FPages;
    int FPageIndex = -1;
    int FSelectedIndex = -1;
    vcl::TSpeedButton* FSelector = nullptr;
    bool FSelectorPublished = true;
};

} // namespace ide
