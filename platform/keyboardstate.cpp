#include "platform/keyboardstate.h"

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

KeyboardState& Current()
{
    static KeyboardState state;
    return state;
}
} // namespace

KeyboardState KeyboardStateOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const QString text = event.text();
    return {modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::ShiftModifier),
            (event.nativeModifiers() & kLockMask) != 0, text.isEmpty() ? char16_t(0) : text.front().unicode()};
}

KeyboardState CurrentKeyboardState()
{
    return Current();
}

KeyboardStateScope::KeyboardStateScope(const KeyboardState& state) : previous_(Current())
{
    Current() = state;
}

KeyboardStateScope::~KeyboardStateScope()
{
    Current() = previous_;
}
