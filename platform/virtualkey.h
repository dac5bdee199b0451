#pragma once
// Virtual-key codes of the physical keys, as a US keyboard names them:
// letters 65-90, digits 48-57, space 32, comma 188, period 190, grave 192,
// keypad digits 96-105 and so on. The physical key decides, not the layout.

#include <QtGlobal>
#include <qnamespace.h>

class QKeyEvent;

// From the native scan code (platform/uskeys.h) where the platform gives one.
quint16 VirtualKeyOf(const QKeyEvent& event);

// From Qt's key and modifiers, reading the symbol as a US keyboard makes it;
// for platforms that give no scan code.
quint16 VirtualKeyOfQtKey(int key, Qt::KeyboardModifiers modifiers);
