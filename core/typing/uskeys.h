#pragma once
// Where a key sits on a US keyboard, as the keystroke's physical key, from
// what the platforms and input method frameworks tell of it; and what a US
// keyboard prints on it. Standard C++ only.

#include "core/typing/keystroke.h"

#include <cstdint>

// From the key code of X11, Wayland and the input method frameworks (xkb's
// key code, the Linux input event code + 8): the keys of the main block,
// Caps Lock and the right Ctrl and Alt; None for any other.
KeyboardKey PhysicalKeyOfScanCode(std::uint32_t scanCode);

// From the character a US keyboard makes on the key, with or without Shift,
// for keystrokes that come without a key code: "a" and "A" are the A key,
// "<" the comma key. None for a character no US key makes.
KeyboardKey PhysicalKeyOfUsCharacter(char32_t character);

// The character a US keyboard makes on the key without Shift ('a', '1',
// ',', ' ') or with it ('A', '!', '<'); 0 for a key that makes none.
char16_t UsCharacterOf(KeyboardKey key, bool shift);
