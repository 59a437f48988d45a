// A command that cannot be carried out: the run stops with "vorn-ide: LINE: MESSAGE".
#pragma once

#include <stdexcept>

namespace vornide {

class EScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vornide
