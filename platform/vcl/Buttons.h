// Speed buttons: flat tool buttons that may form groups in which one button is down.
#pragma once

#include "Controls.h"

namespace vcl {

// Buttons with the same GroupIndex (not 0) under the same parent form a group: at most one is
// down, and with AllowAllUp (shared by the group) none need be. The glyph is drawn with its
// bottom-left pixel's colour transparent (TBitmap::TransparentColor).
//
// Looks: a flat button shows only its face until the mouse is over it (a raised edge); down,
// or pressed with the mouse over it, it is sunken, and a down button's face is dithered. A
// button that is not flat always has the 3D edge. The glyph (the first of NumGlyphs side by
// side; the second when disabled, else embossed) and the caption are centred together, moved
// one pixel down and right while sunken.
class TSpeedButton : public TGraphicControl {
    VCL_DECLARE_CLASS(TSpeedButton, TGraphicControl)
public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;

    bool Flat() const { return FFlat; }
    void SetFlat(bool flat) { SetLooks(FFlat, flat); }
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int index);
    // Down only in a group; a down button without AllowAllUp stays down until another of its
    // group goes down. Putting one down puts the rest of its group up.
    bool Down() const { return FDown; }
    void SetDown(bool down);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool allowAllUp);
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(TBitmap* glyph) { FGlyph->Assign(glyph); }
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int count) { SetLooks(FNumGlyphs, count); }

    // A user's click: a grouped button goes down (or, when down with AllowAllUp, up), then
    // OnClick runs.
    void Click() override;
    // Its caption's access key clicks it while it is enabled.
    bool DialogChar(TKey key) override;

protected:
    void Paint(TCanvas& canvas) const override;
    // The face fills the bounds, flat or not.
    bool Opaque() const override { return true; }
    void PressedChanged() override { Invalidate(); }
    void MouseEnter() override { Invalidate(); }
    void MouseLeave() override { Invalidate(); }

private:
    void PaintGlyph(TCanvas& canvas, TPoint at) const;

    template <class F> void EachInGroup(F f);

    bool FFlat = false;
    int FGroupIndex = 0;
    bool FDown = false;
    bool FAllowAllUp = false;
    std::unique_ptr<TBitmap> FGlyph;
    int FNumGlyphs = 1;
};

} // namespace vcl
