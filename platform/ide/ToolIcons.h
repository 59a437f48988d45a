// The pictures of the palette's tools, made from the class name: a colour and a shape chosen
// by a hash of the name, and the class's initials. Deterministic: the same name always gives
// the same picture.
#pragma once

#include "Graphics.h"

#include <string>
#include <string_view>

namespace ide {

// A palette item's picture is 28 x 28; its 24 x 24 icon sits at (2, 2) of it.
inline constexpr int ToolPictureSize = 28;
inline constexpr int ToolIconSize = 24;
inline constexpr int ToolIconOffset = 2;

// The capital letters and digits after the leading T ("TMainMenu" -> "MM"); of more than three
// the first and the last two ("TIWDBGrid" -> "IBG"); the first letter of a name without any.
std::string ToolInitials(std::string_view className);

// Draws the 28 x 28 picture of `className` with its top-left corner at (x, y), clipped to
// the canvas.
void PaintToolPicture(vcl::TCanvas& canvas, int x, int y, std::string_view className);

} // namespace ide
