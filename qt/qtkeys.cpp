/*
 * Finds the physical key behind a key event, by scan code first and otherwise by Qt's key code
 * read as on a US keyboard. Events with the keypad modifier skip the scan code. The Qt path must
 * test keypad digits before printable characters, because both use the same key codes.
 */
#include "qt/qtkeys.h"

#include "core/typing/uskeys.h"

#include <QKeyEvent>

#include <array>

namespace {
using enum KeyboardKey;

// Indexed by the digit itself, so the order matters.
constexpr std::array<KeyboardKey, 10> kKeypadDigits = {Keypad0, Keypad1, Keypad2, Keypad3, Keypad4,
                                                        Keypad5, Keypad6, Keypad7, Keypad8, Keypad9};
constexpr std::array<KeyboardKey, 24> kFunctionKeys = {F1,  F2,  F3,  F4,  F5,  F6,  F7,  F8,
                                                        F9,  F10, F11, F12, F13, F14, F15, F16,
                                                        F17, F18, F19, F20, F21, F22, F23, F24};

// Qt gives a 7 the same code on the main row and on the keypad; the modifier tells them apart.
// With Num Lock off the keypad's 7 arrives as Key_Home, fails this test and ends up as Home.
bool IsKeypadDigit(int key, Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9;
}
} // namespace

KeyboardKey PhysicalKeyOfQtKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (IsKeypadDigit(key, modifiers))
        return kKeypadDigits[std::size_t(key - Qt::Key_0)];
    // Qt names the letters, digits and the punctuation of a US keyboard by
    // their Latin-1 characters, the shifted ones too.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return PhysicalKeyOfUsCharacter(char32_t(key));
    switch (key) {
    case Qt::Key_Return: case Qt::Key_Enter: return Enter;
    case Qt::Key_Backspace: return Backspace;
    // Qt reports Shift+Tab as Key_Backtab, but it is the same key.
    case Qt::Key_Tab: case Qt::Key_Backtab: return Tab;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Shift: return Shift;
    case Qt::Key_Control: return Ctrl;
    case Qt::Key_Alt: return Alt;
    case Qt::Key_CapsLock: return CapsLock;
    case Qt::Key_PageUp: return PageUp;
    case Qt::Key_PageDown: return PageDown;
    case Qt::Key_End: return End;
    case Qt::Key_Home: return Home;
    case Qt::Key_Left: return Left;
    case Qt::Key_Up: return Up;
    case Qt::Key_Right: return Right;
    case Qt::Key_Down: return Down;
    case Qt::Key_Insert: return Insert;
    case Qt::Key_Delete: return Delete;
    default: break;
    }
    // Qt numbers these keys consecutively: Key_F5 gives index 4, which is F5.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return kFunctionKeys[std::size_t(key - Qt::Key_F1)];
    // Reached, for example, by a letter beyond ASCII such as Ä.
    return None;
}

KeyboardKey PhysicalKeyOf(const QKeyEvent& event)
{
    // The keypad's digits depend on Num Lock, which only Qt's key tells.
    if (!event.modifiers().testFlag(Qt::KeypadModifier)) {
        // None here is not final: the key code is tried next.
        if (const KeyboardKey physical = PhysicalKeyOfScanCode(event.nativeScanCode()); physical != None)
            return physical;
    }
    return PhysicalKeyOfQtKey(event.key(), event.modifiers());
}
