/*
 * Turns a failed check into an exception that carries the unit name and line in message and
 * fields.
 */
#include "SysUtils.h"

namespace vcl {

EAssertionFailed::EAssertionFailed(std::string unit, int line)
    : Exception("Assertion failure (" + unit + ", line " + std::to_string(line) + ")"),
      FUnit(std::move(unit)), FLine(line) {}

void Assert(bool condition, const char* unit, int line) {
    if (!condition) throw EAssertionFailed(unit, line);
}

} // namespace vcl
