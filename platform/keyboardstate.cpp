#include "platform/keyboardstate.h"

#include <QKeyEvent>

namespace {
// xkb's and X11's modifier masks share the layout: Shift 0x1, Lock 0x2, Control 0x4.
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
    return {modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::ShiftModifier),
            (event.nativeModifiers() & kLockMask) != 0};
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
