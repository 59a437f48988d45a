/*
 * Runs a tool button's down state and paints it. DialogChar leads to Click, and Click to SetDown,
 * which decides whether the state may change and puts the group's other buttons up through
 * EachInGroup. A change of FDown invalidates the button, and Paint later derives the look from
 * FDown, the mouse state, the glyph and the caption.
 */
#include "Buttons.h"

#include "Edges.h"
#include "Published.h"

#include <algorithm>

namespace vcl {

const TClassInfo& TSpeedButton::StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TSpeedButton>("TSpeedButton")
            .Prop("Caption", &TSpeedButton::Caption, &TSpeedButton::SetCaption)
            .Prop("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp)
            .Prop("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex)
            .Prop("Down", &TSpeedButton::Down, &TSpeedButton::SetDown)
            .Prop("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat)
            .Prop("Glyph", &TSpeedButton::Glyph, &TSpeedButton::SetGlyph)
            .Prop("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs)
            .Build();
    return info;
}

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner), FGlyph(std::make_unique<TBitmap>()) {
    // SetGlyph assigns into this same bitmap, so the handler stays attached and editing the glyph
    // also repaints.
    FGlyph->OnChange = [this](TObject*) { Invalidate(); };
}

TSpeedButton::~TSpeedButton() = default;

template <class F> void TSpeedButton::EachInGroup(F f) {
    if (FGroupIndex == 0 || !Parent()) return;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
        if (other && other != this && other->FGroupIndex == FGroupIndex) f(*other);
    }
}

void TSpeedButton::SetGroupIndex(int index) {
    if (index == FGroupIndex) return;
    FGroupIndex = index;
    // Cleared directly, because SetDown refuses to raise a down button without AllowAllUp, even
    // with index 0.
    if (FGroupIndex == 0 && std::exchange(FDown, false)) Invalidate();
}

void TSpeedButton::SetDown(bool down) {
    if (FGroupIndex == 0) down = false;
    if (down == FDown) return;
    // Here down is false. With A down in a group, A.SetDown(false) stops here, while
    // B.SetDown(true) goes on and raises A.
    if (FDown && !FAllowAllUp) return;
    FDown = down;
    Invalidate();
    if (down)
        EachInGroup([](TSpeedButton& other) {
            // Written directly, as SetDown(false) on the other button would be refused without
            // AllowAllUp.
            if (std::exchange(other.FDown, false)) other.Invalidate();
        });
}

void TSpeedButton::SetAllowAllUp(bool allowAllUp) {
    if (allowAllUp == FAllowAllUp) return;
    FAllowAllUp = allowAllUp;
    EachInGroup([&](TSpeedButton& other) { other.FAllowAllUp = allowAllUp; });
}

void TSpeedButton::Click() {
    // Done before the inherited click, so an OnClick handler reads the new state. A refused change
    // still counts as a click.
    if (FGroupIndex != 0) SetDown(!FDown);
    TGraphicControl::Click();
}

bool TSpeedButton::DialogChar(TKey key) {
    if (!Enabled() || HotkeyOf(Caption()) != key) return false;
    Click();
    return true;
}

void TSpeedButton::Paint(TCanvas& canvas) const {
    // Dragging off a held button ends the sunken look unless FDown keeps it.
    const bool pressed = MousePressed() && MouseInControl();
    const bool sunken = pressed || FDown;
    TRect r = Rect(0, 0, Width(), Height());
    if (FFlat) {
        canvas.FillRect(r);
        if (sunken)
            Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
        else if (Enabled() && MouseInControl())
            Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
    } else {
        DrawButtonFace(canvas, r, sunken);
        InflateRect(r, -2, -2);
    }
    if (FDown && !pressed) {
        canvas.Brush()->SetColor(clDitheredFace);
        canvas.FillRect(r);
    }
    // The glyph and the caption side by side, 4 pixels apart, centred together.
    const int images = std::max(FNumGlyphs, 1);
    const int glyphWidth = FGlyph->Width() / images, glyphHeight = FGlyph->Height();
    const int textWidth = Caption().empty() ? 0 : canvas.TextWidth(Caption());
    const int spacing = glyphWidth > 0 && textWidth > 0 ? 4 : 0;
    const int shift = sunken ? 1 : 0;
    // The added 1 rounds an odd remainder up. Width 80, glyph 16, gap 4 and text 30 give (80 - 50
    // + 1) / 2 = 15, so the text starts at 35, or 36 when sunken.
    int x = (Width() - glyphWidth - spacing - textWidth + 1) / 2 + shift;
    if (glyphWidth > 0) {
        PaintGlyph(canvas, {x, (Height() - glyphHeight + 1) / 2 + shift});
        x += glyphWidth + spacing;
    }
    if (textWidth > 0)
        DrawCaption(canvas, Rect(x, shift, x + textWidth, Height() + shift), Caption(),
                    {tfSingleLine, tfVerticalCenter}, Enabled());
}

void TSpeedButton::PaintGlyph(TCanvas& canvas, TPoint at) const {
    const int images = std::max(FNumGlyphs, 1);
    const int w = FGlyph->Width() / images, h = FGlyph->Height();
    // Read from the whole strip's bottom-left pixel, so the second image shares the first one's
    // transparent colour.
    const TColor transparent = FGlyph->TransparentColor();
    if (Enabled() || images > 1) {
        // With two 16-pixel images, a disabled button copies columns 16 to 31.
        const int index = Enabled() ? 0 : 1;
        canvas.DrawBitmap(Bounds(at.X, at.Y, w, h), *FGlyph, Bounds(index * w, 0, w, h),
                          transparent);
        return;
    }
    DrawEmbossed(canvas, at, FGlyph->Pixels(), Bounds(0, 0, w, h), transparent);
}

namespace {
// The comma expression makes the registering call part of static initialization; the value itself
// is not read.
[[maybe_unused]] const bool Registered = (RegisterClass(&TSpeedButton::StaticClass()), true);
} // namespace

} // namespace vcl
