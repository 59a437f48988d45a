// What a native window shows: the window library's own pictures, copied into the window's
// surface in device pixels.
#pragma once

#include "Forms.h"
#include "Hints.h"
#include "Input.h"

#include <SDL.h>

#include <vector>

namespace screen {

// Device pixels to a logical pixel: the library's scale.
int DeviceScale();

// The part of a form its native window shows, on the screen: the client area and the menu bar
// above it (the window system draws the title bar and the border).
vcl::TRect WindowArea(const vcl::TCustomForm& form);

// Copies the form's window area from its back buffer into the surface: all of it, or only the
// parts repainted since the last copy. The parts copied, in the surface's pixels.
std::vector<SDL_Rect> CopyForm(vcl::TCustomForm& form, SDL_Surface& surface, bool all);
void DrawPopup(const vcl::TPopup& popup, SDL_Surface& surface);
void DrawHint(const vcl::THintWindow& hint, SDL_Surface& surface);

} // namespace screen
