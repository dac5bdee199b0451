#pragma once
// The physical key of a Qt key event (core/typing/keystroke.h). The physical key
// decides, not the layout.

#include "core/typing/keystroke.h"

#include <qnamespace.h>

class QKeyEvent;

// From the native scan code (core/typing/uskeys.h) where the platform gives one.
KeyboardKey PhysicalKeyOf(const QKeyEvent& event);

// From Qt's key and modifiers, reading the symbol as a US keyboard makes it;
// for platforms that give no scan code.
KeyboardKey PhysicalKeyOfQtKey(int key, Qt::KeyboardModifiers modifiers);
