// Pictures of the forms, from their back buffers, written as PNG.
#pragma once

#include "Forms.h"

#include <memory>

namespace vornide {

// The form's picture with its frame, painted up to date; a docked form is cut out of its
// host's picture.
std::unique_ptr<vcl::TBitmap> FormPicture(vcl::TCustomForm& form);

} // namespace vornide
