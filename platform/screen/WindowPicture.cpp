#include "screen/WindowPicture.h"

namespace screen {

namespace {

Uint32 Mapped(const SDL_Surface& surface, vcl::TColor color) {
    const auto rgb = static_cast<uint32_t>(vcl::ColorToRGB(color));
    return SDL_MapRGB(surface.format, rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// A flat face with a one-pixel border, for the windows the library does not paint yet.
void Face(SDL_Surface& surface, vcl::TColor face, vcl::TColor border) {
    SDL_FillRect(&surface, nullptr, Mapped(surface, border));
    SDL_Rect inner{1, 1, surface.w - 2, surface.h - 2};
    SDL_FillRect(&surface, &inner, Mapped(surface, face));
}

} // namespace

int DeviceScale() { return 1; }

void DrawForm(const vcl::TCustomForm& form, SDL_Surface& surface, const SDL_Rect& part) {
    SDL_FillRect(&surface, &part, Mapped(surface, form.Color()));
}

void DrawPopup(const vcl::TPopup&, SDL_Surface& surface) {
    Face(surface, vcl::clWindow, vcl::clWindowFrame);
}

void DrawHint(const vcl::THintWindow& hint, SDL_Surface& surface) {
    Face(surface, hint.Color(), vcl::clInfoText);
}

} // namespace screen
