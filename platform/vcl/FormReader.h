// Reading form descriptions into a form: the form's children are created with the form as owner
// and the enclosing block's component as parent, properties are set in file order, the form's
// published fields are filled by component name and events bound to its published methods.
#pragma once

#include "Classes.h"

#include <string>
#include <string_view>

namespace vcl {

// Reads the embedded description whose root object is of class `cls` into `root`; nothing when
// no description is embedded for it. A form class calls it first in its constructor body, so a
// base's description is read (by the base's constructor) before the derived one.
void InitInheritedComponent(TComponent* root, TClass cls);

// Reads a description into `root`. Every component read is loading meanwhile; after the whole
// tree (references to components by name resolved) each gets Loaded() in the order its block
// was read, the root last. EReadError / EClassNotFound "NAME(LINE): ..." for anything that
// does not resolve; the components created up to then stay owned by `root`.
void ReadComponentText(TComponent* root, std::string_view text, const std::string& descriptionName);

} // namespace vcl
