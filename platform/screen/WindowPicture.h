// What a native window shows, drawn into its surface in device pixels.
#pragma once

#include "Forms.h"
#include "Hints.h"
#include "Input.h"

#include <SDL.h>

namespace screen {

// Device pixels to a logical pixel.
int DeviceScale();

// The form's client area, or the part `part` of it (device pixels of the window).
void DrawForm(const vcl::TCustomForm& form, SDL_Surface& surface, const SDL_Rect& part);
void DrawPopup(const vcl::TPopup& popup, SDL_Surface& surface);
void DrawHint(const vcl::THintWindow& hint, SDL_Surface& surface);

} // namespace screen
