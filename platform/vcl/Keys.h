// Virtual key codes, as the host's window system numbers them.
#pragma once

#include <cstdint>

namespace vcl {

using TKey = uint16_t;
constexpr TKey VK_BACK = 8;
constexpr TKey VK_TAB = 9;
constexpr TKey VK_RETURN = 13;
constexpr TKey VK_MENU = 18; // Alt
constexpr TKey VK_ESCAPE = 27;
constexpr TKey VK_SPACE = 32;
constexpr TKey VK_PRIOR = 33;
constexpr TKey VK_NEXT = 34;
constexpr TKey VK_END = 35;
constexpr TKey VK_HOME = 36;
constexpr TKey VK_LEFT = 37;
constexpr TKey VK_UP = 38;
constexpr TKey VK_RIGHT = 39;
constexpr TKey VK_DOWN = 40;
constexpr TKey VK_DELETE = 46;
constexpr TKey VK_F10 = 121;
// Letters and digits are their upper-case characters ('A' .. 'Z', '0' .. '9').

} // namespace vcl
