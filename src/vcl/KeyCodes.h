// SPDX-License-Identifier: MIT
// The classic virtual-key codes that OnKeyDown and OnKeyUp report. Letters and digits are their
// upper-case ASCII codes ('A' = 0x41, '0' = 0x30); keys without a code here report 0.
#pragma once

#include <cstdint>

namespace vcl {

enum : uint16_t {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12, // Alt
    VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21, // Page Up
    VK_NEXT = 0x22,  // Page Down
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70, // F2 .. F24 follow
    VK_NUMLOCK = 0x90,
    VK_SCROLL = 0x91,
};

} // namespace vcl
