// Speed buttons: flat tool buttons that may form groups in which one button is down.
#pragma once

#include "Controls.h"

namespace vcl {

// Buttons with the same GroupIndex (not 0) under the same parent form a group: at most one is
// down, and with AllowAllUp (shared by the group) none need be. The glyph is drawn with its
// bottom-left pixel's colour transparent (TBitmap::TransparentColor).
class TSpeedButton : public TGraphicControl {
    VCL_DECLARE_CLASS(TSpeedButton, TGraphicControl)
public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;

    bool Flat() const { return FFlat; }
    void SetFlat(bool flat) { FFlat = flat; }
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
    void SetNumGlyphs(int count) { FNumGlyphs = count; }

    // A user's click: a grouped button goes down (or, when down with AllowAllUp, up), then
    // OnClick runs.
    void Click() override;

private:
    template <class F> void EachInGroup(F f);

    bool FFlat = false;
    int FGroupIndex = 0;
    bool FDown = false;
    bool FAllowAllUp = false;
    std::unique_ptr<TBitmap> FGlyph;
    int FNumGlyphs = 1;
};

} // namespace vcl
