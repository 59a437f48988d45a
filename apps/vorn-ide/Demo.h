// The narrated demonstration: a script of about a minute of virtual time that shows what the
// palette does, told in plain sentences with the state where it helps.
#pragma once

#include <string>

namespace vornide {

const std::string& DemoScript();

} // namespace vornide
