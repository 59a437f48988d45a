// Pictures of the forms, from their back buffers, written as PNG.
#pragma once

#include "Forms.h"

#include <memory>

namespace vornide {

// The form's picture with its frame, painted up to date; a docked form is cut out of its
// host's picture, as far as that shows it: nothing when no part of it shows.
std::unique_ptr<vcl::TBitmap> FormPicture(vcl::TCustomForm& form);

// The desktop: the screen's size in the desktop colour, every shown form without a parent at
// its place (the first shown at the bottom), then the open pop-up menus, drop-down lists and
// the hint window on top.
std::unique_ptr<vcl::TBitmap> ScreenPicture();
// The screen of a run without a display.
inline constexpr int ScreenWidth = 1280;
inline constexpr int ScreenHeight = 1024;

} // namespace vornide
