#include "qt/keyboardstate.h"

#include "qt/qtkeys.h"

#include <QKeyEvent>

namespace {
// xkb's and X11's modifier masks share the layout: Shift 0x1, Lock 0x2, Control 0x4.
// On X11 Qt passes the key event's core state: the modifiers as they were
// before this key went down. Qt 6.4's wayland plugin passes the xkb mask of
// the compositor's last modifiers event, depressed | latched | locked (so a
// locked Caps Lock is in it), as read from QWaylandInputDevice::Keyboard::
// keyboard_modifiers in 6.4.2; xkb keeps the eight core modifiers at their
// X11 bits, so Lock is 0x2 there as well.
constexpr quint32 kLockMask = 0x2;
} // namespace

Keystroke KeystrokeOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    Keystroke stroke;
    stroke.key = PhysicalKeyOf(event);
    stroke.text = event.text().toStdU16String();
    stroke.shift = modifiers.testFlag(Qt::ShiftModifier);
    stroke.capsLock = (event.nativeModifiers() & kLockMask) != 0;
    stroke.ctrl = modifiers.testFlag(Qt::ControlModifier);
    stroke.alt = modifiers.testFlag(Qt::AltModifier);
    return stroke;
}
