#pragma once
// Keys of a US keyboard sent to the window the way the X11 platform delivers
// them: addressed to the window's QWindow (Qt hands them to the focused
// control, as a user's keys), with the native scan code and the X modifier mask that
// carries Caps Lock, and the text xkb would attach.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <array>
#include <cstdint>
#include <string_view>

struct PhysicalKey {
    std::string_view name;
    std::uint32_t evdev;       // Linux input event code; xkb's key code is 8 more
    Qt::Key key;
    Qt::Key shiftedKey;
    char16_t text;
    char16_t shiftedText;
};

// clang-format off
inline constexpr std::array<PhysicalKey, 51> kPhysicalKeys = {{
    {"a", 30, Qt::Key_A, Qt::Key_A, u'a', u'A'}, {"b", 48, Qt::Key_B, Qt::Key_B, u'b', u'B'},
    {"c", 46, Qt::Key_C, Qt::Key_C, u'c', u'C'}, {"d", 32, Qt::Key_D, Qt::Key_D, u'd', u'D'},
    {"e", 18, Qt::Key_E, Qt::Key_E, u'e', u'E'}, {"f", 33, Qt::Key_F, Qt::Key_F, u'f', u'F'},
    {"g", 34, Qt::Key_G, Qt::Key_G, u'g', u'G'}, {"h", 35, Qt::Key_H, Qt::Key_H, u'h', u'H'},
    {"i", 23, Qt::Key_I, Qt::Key_I, u'i', u'I'}, {"j", 36, Qt::Key_J, Qt::Key_J, u'j', u'J'},
    {"k", 37, Qt::Key_K, Qt::Key_K, u'k', u'K'}, {"l", 38, Qt::Key_L, Qt::Key_L, u'l', u'L'},
    {"m", 50, Qt::Key_M, Qt::Key_M, u'm', u'M'}, {"n", 49, Qt::Key_N, Qt::Key_N, u'n', u'N'},
    {"o", 24, Qt::Key_O, Qt::Key_O, u'o', u'O'}, {"p", 25, Qt::Key_P, Qt::Key_P, u'p', u'P'},
    {"q", 16, Qt::Key_Q, Qt::Key_Q, u'q', u'Q'}, {"r", 19, Qt::Key_R, Qt::Key_R, u'r', u'R'},
    {"s", 31, Qt::Key_S, Qt::Key_S, u's', u'S'}, {"t", 20, Qt::Key_T, Qt::Key_T, u't', u'T'},
    {"u", 22, Qt::Key_U, Qt::Key_U, u'u', u'U'}, {"v", 47, Qt::Key_V, Qt::Key_V, u'v', u'V'},
    {"w", 17, Qt::Key_W, Qt::Key_W, u'w', u'W'}, {"x", 45, Qt::Key_X, Qt::Key_X, u'x', u'X'},
    {"y", 21, Qt::Key_Y, Qt::Key_Y, u'y', u'Y'}, {"z", 44, Qt::Key_Z, Qt::Key_Z, u'z', u'Z'},
    {"1", 2, Qt::Key_1, Qt::Key_Exclam, u'1', u'!'}, {"2", 3, Qt::Key_2, Qt::Key_At, u'2', u'@'},
    {"3", 4, Qt::Key_3, Qt::Key_NumberSign, u'3', u'#'}, {"4", 5, Qt::Key_4, Qt::Key_Dollar, u'4', u'$'},
    {"5", 6, Qt::Key_5, Qt::Key_Percent, u'5', u'%'}, {"6", 7, Qt::Key_6, Qt::Key_AsciiCircum, u'6', u'^'},
    {"7", 8, Qt::Key_7, Qt::Key_Ampersand, u'7', u'&'}, {"8", 9, Qt::Key_8, Qt::Key_Asterisk, u'8', u'*'},
    {"9", 10, Qt::Key_9, Qt::Key_ParenLeft, u'9', u'('}, {"0", 11, Qt::Key_0, Qt::Key_ParenRight, u'0', u')'},
    {"grave", 41, Qt::Key_QuoteLeft, Qt::Key_AsciiTilde, u'`', u'~'},
    {"comma", 51, Qt::Key_Comma, Qt::Key_Less, u',', u'<'},
    {"period", 52, Qt::Key_Period, Qt::Key_Greater, u'.', u'>'},
    {"minus", 12, Qt::Key_Minus, Qt::Key_Underscore, u'-', u'_'},
    {"semicolon", 39, Qt::Key_Semicolon, Qt::Key_Colon, u';', u':'},
    {"slash", 53, Qt::Key_Slash, Qt::Key_Question, u'/', u'?'},
    {"apostrophe", 40, Qt::Key_Apostrophe, Qt::Key_QuoteDbl, u'\'', u'"'},
    {"bracketleft", 26, Qt::Key_BracketLeft, Qt::Key_BraceLeft, u'[', u'{'},
    {"equal", 13, Qt::Key_Equal, Qt::Key_Plus, u'=', u'+'},
    {"backslash", 43, Qt::Key_Backslash, Qt::Key_Bar, u'\\', u'|'},
    {"space", 57, Qt::Key_Space, Qt::Key_Space, u' ', u' '},
    {"return", 28, Qt::Key_Return, Qt::Key_Return, u'\r', u'\r'},
    {"backspace", 14, Qt::Key_Backspace, Qt::Key_Backspace, u'\b', u'\b'},
    {"escape", 1, Qt::Key_Escape, Qt::Key_Escape, 0x1B, 0x1B},
    {"tab", 15, Qt::Key_Tab, Qt::Key_Backtab, u'\t', u'\t'},
}};
// clang-format on

inline const PhysicalKey* FindPhysicalKey(std::string_view name)
{
    for (const PhysicalKey& key : kPhysicalKeys) {
        if (key.name == name)
            return &key;
    }
    return nullptr;
}

inline bool IsLetter(const PhysicalKey& key)
{
    return key.text >= u'a' && key.text <= u'z';
}

struct KeyChord {
    bool shift = false;
    bool ctrl = false;
    bool capsLock = false;
    bool autoRepeat = false;
    bool withoutScanCode = false; // as a platform that knows no scan codes sends it
};

// What xkb types for the key: Caps Lock shifts the letters only, and Ctrl
// turns a letter into its control character.
inline char16_t TextOf(const PhysicalKey& key, const KeyChord& chord)
{
    if (IsLetter(key)) {
        if (chord.ctrl)
            return char16_t(key.shiftedText & 0x1F);
        return chord.shift != chord.capsLock ? key.shiftedText : key.text;
    }
    return chord.shift ? key.shiftedText : key.text;
}

inline void SendKey(QWindow* window, const PhysicalKey& physical, const KeyChord& chord)
{
    Qt::KeyboardModifiers modifiers;
    quint32 native = 0; // X's modifier mask: Shift 0x1, Lock 0x2, Control 0x4
    if (chord.shift) {
        modifiers |= Qt::ShiftModifier;
        native |= 0x1;
    }
    if (chord.capsLock)
        native |= 0x2;
    if (chord.ctrl) {
        modifiers |= Qt::ControlModifier;
        native |= 0x4;
    }
    const Qt::Key key = chord.shift ? physical.shiftedKey : physical.key;
    const QString text(QChar(TextOf(physical, chord)));
    const quint32 scanCode = chord.withoutScanCode ? 0 : physical.evdev + 8;

    // As the platform does: shortcuts get the first word, then the window.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, 0, native, text, chord.autoRepeat);
    if (!qt_sendShortcutOverrideEvent(window, press.timestamp(), key, modifiers, text, chord.autoRepeat))
        QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, 0, native, text, chord.autoRepeat);
    QCoreApplication::sendEvent(window, &release);
}
