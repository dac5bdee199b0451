#pragma once
// Where a key sits on a US keyboard, as the keystroke's virtual-key code,
// from what the platforms and input method frameworks tell of it.

#include "platform/keystroke.h"

#include <cstdint>

// From the key code of X11, Wayland and the input method frameworks (xkb's
// key code, the Linux input event code + 8); 0 when it names no key we know.
std::uint16_t VirtualKeyOfScanCode(std::uint32_t scanCode);

// From the character a US keyboard makes on the key, with or without Shift,
// for keystrokes that come without a key code: "a" and "A" are the A key,
// "<" the comma key. 0 for a character no US key makes.
std::uint16_t VirtualKeyOfUsCharacter(char32_t character);

// Completes a keystroke that an input method framework reported: where it
// named no key we know, the character tells the key of a US keyboard (a test
// frontend, some remote desktops); Backspace, Tab, Enter and Escape carry
// their control characters, so that they act as keys.
void CompleteFrameworkKeystroke(Keystroke& stroke);
