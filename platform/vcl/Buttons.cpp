#include "Buttons.h"

#include "Published.h"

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
    : TGraphicControl(AOwner), FGlyph(std::make_unique<TBitmap>()) {}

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
    if (FGroupIndex == 0) FDown = false;
}

void TSpeedButton::SetDown(bool down) {
    if (FGroupIndex == 0) down = false;
    if (down == FDown) return;
    if (FDown && !FAllowAllUp) return;
    FDown = down;
    if (down) EachInGroup([](TSpeedButton& other) { other.FDown = false; });
}

void TSpeedButton::SetAllowAllUp(bool allowAllUp) {
    if (allowAllUp == FAllowAllUp) return;
    FAllowAllUp = allowAllUp;
    EachInGroup([&](TSpeedButton& other) { other.FAllowAllUp = allowAllUp; });
}

void TSpeedButton::Click() {
    if (FGroupIndex != 0) SetDown(!FDown);
    TGraphicControl::Click();
}

namespace {
[[maybe_unused]] const bool Registered = (RegisterClass(&TSpeedButton::StaticClass()), true);
} // namespace

} // namespace vcl
