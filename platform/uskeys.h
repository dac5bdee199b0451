#pragma once
// Where a key sits on a US keyboard, as the keystroke's virtual-key code,
// from what the platforms and input method frameworks tell of it.

#include <cstdint>

// From the key code of X11, Wayland and the input method frameworks (xkb's
// key code, the Linux input event code + 8); 0 when it names no key we know.
std::uint16_t VirtualKeyOfScanCode(std::uint32_t scanCode);

// From the character a US keyboard makes on the key, with or without Shift,
// for keystrokes that come without a key code: "a" and "A" are the A key,
// "<" the comma key. 0 for a character no US key makes.
std::uint16_t VirtualKeyOfUsCharacter(char32_t character);
