#pragma once
// A key-down message as the typing engine sees it: the physical key by its
// scan code, so that the keyboard layout does not change which key it is.

#include "core/typing/keystroke.h"

#include <windows.h>

// The key of a WM_KEYDOWN's lParam: scan code and extended flag.
KeyboardKey KeyOfScanCode(unsigned scanCode, bool extended);

// The whole keystroke: the key, the characters the layout makes of it, and
// Shift, Caps Lock, Ctrl and Alt as the thread's keyboard state has them.
Keystroke KeystrokeOf(WPARAM virtualKey, LPARAM keyData);
