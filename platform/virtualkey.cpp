/*
 * Finds the virtual-key code for a key event. Outside the keypad the native scan code is tried
 * first, so the key's position wins over its symbol; for keypad keys, or when the scan code gives
 * 0, Qt's key and modifiers are mapped instead. That mapping tests keypad digits, then letters and
 * digits, then single keys and function keys, and ends at 0.
 */
#include "platform/virtualkey.h"

#include "platform/uskeys.h"

#include <QKeyEvent>

namespace {
constexpr quint16 VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
                  VK_CAPITAL = 20, VK_ESCAPE = 27, VK_SPACE = 32, VK_NUMPAD0 = 96, VK_OEM_1 = 186,
                  VK_OEM_PLUS = 187, VK_OEM_COMMA = 188, VK_OEM_MINUS = 189, VK_OEM_PERIOD = 190,
                  VK_OEM_2 = 191, VK_OEM_3 = 192, VK_OEM_4 = 219, VK_OEM_5 = 220, VK_OEM_6 = 221,
                  VK_OEM_7 = 222;

// Qt gives both sets of digits the same key values, so only the keypad modifier tells them apart.
bool IsKeypadDigit(int key, Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9;
}
} // namespace

quint16 VirtualKeyOfQtKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Must come before the digit range below: keypad 5 gives 96 + 5 = 101, the main row's 5 gives
    // 53.
    if (IsKeypadDigit(key, modifiers))
        return static_cast<quint16>(VK_NUMPAD0 + (key - Qt::Key_0));
    // Qt's values here equal the ASCII codes, which are also the virtual-key codes; Key_A is 65
    // with or without Shift.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<quint16>(key);
    switch (key) {
    // What Shift makes of the digit row on a US keyboard.
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_Comma: case Qt::Key_Less: return VK_OEM_COMMA;
    case Qt::Key_Period: case Qt::Key_Greater: return VK_OEM_PERIOD;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return VK_OEM_3;
    case Qt::Key_Minus: case Qt::Key_Underscore: return VK_OEM_MINUS;
    case Qt::Key_Equal: case Qt::Key_Plus: return VK_OEM_PLUS;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return VK_OEM_4;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return VK_OEM_6;
    case Qt::Key_Backslash: case Qt::Key_Bar: return VK_OEM_5;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return VK_OEM_1;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return VK_OEM_7;
    case Qt::Key_Slash: case Qt::Key_Question: return VK_OEM_2;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Backspace: return VK_BACK;
    // Qt reports Shift+Tab as Backtab, still the Tab key.
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    // Keypad keys with Num Lock off arrive here too, as they fail the digit test above.
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    // Both numberings run without gaps from F1 to F24: F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<quint16>(112 + (key - Qt::Key_F1));
    return 0;
}

quint16 VirtualKeyOf(const QKeyEvent& event)
{
    // The keypad's digits depend on Num Lock, which only Qt's key tells.
    if (!event.modifiers().testFlag(Qt::KeypadModifier)) {
        // A 0, as for the arrow keys, which the scan-code lookup does not cover, falls through to
        // Qt's key.
        if (const quint16 physical = VirtualKeyOfScanCode(event.nativeScanCode()))
            return physical;
    }
    return VirtualKeyOfQtKey(event.key(), event.modifiers());
}
