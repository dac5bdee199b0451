#pragma once
// The one place where a Qt key event becomes the typing engine's keystroke:
// the physical key, its characters, and Shift, Caps Lock, Ctrl and Alt as
// they were when the key went down.

#include "core/typing/keystroke.h"

class QKeyEvent;

// Caps Lock comes from the native modifier mask (X11's and xkb's Lock bit),
// since Qt itself has no flag for it; the key from qt/qtkeys.h.
Keystroke KeystrokeOf(const QKeyEvent& event);
