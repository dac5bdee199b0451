#pragma once
// One key-down as the typing engine sees it, whatever delivered it: the
// window's key preview or an input method framework.

#include <QString>
#include <cstdint>

struct Keystroke {
    // The physical key, by the virtual-key code a US keyboard gives it:
    // letters 65-90, digits 48-57, space 32, comma 188, period 190, grave 192,
    // backslash 220, keypad digits 96-105. The layout does not change it.
    std::uint16_t key = 0;
    // The characters the layout makes of the key under Shift and Caps Lock;
    // empty for keys that make none (Shift, arrows).
    QString text;
    bool shift = false;
    bool capsLock = false;
    bool ctrl = false;
    bool alt = false;

    bool operator==(const Keystroke&) const = default;
};
