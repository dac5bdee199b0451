#pragma once
// One table of keystrokes for every input method front end (the Fcitx 5
// addon, the IBus engine): keys by their X keysym names with "Shift+",
// "Control+" and "Super+" (Mod4) as needed, typed one by one, each with the key code a US
// keyboard gives it, into a new input context of the input method named; then what was committed, what stands in the preedit
// and whether the input method took the last key.

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <map>

struct InputMethodRow {
    const char* name;
    QString inputMethod;
    QString keys;
    QStringList committed;
    QString preedit;
    bool lastTaken;
};

// The Linux input event code of the key a US keyboard makes the keysym on
// ("k", "E", "exclam", "Return", "Caps_Lock", "KP_1"); 0 for none. Fcitx
// reports this + 8 (xkb's key code), IBus the code itself.
inline int UsEvdevCode(const QString& keysymName)
{
    static const std::map<QString, int> codes = [] {
        std::map<QString, int> table;
        const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
        const int firsts[] = {16, 30, 44};
        for (int row = 0; row < 3; ++row) {
            for (int i = 0; rows[row][i]; ++i) {
                table[QString(QChar(rows[row][i]))] = firsts[row] + i;
                table[QString(QChar(rows[row][i])).toUpper()] = firsts[row] + i;
            }
        }
        const char* digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
        const char* shifted[] = {"exclam", "at", "numbersign", "dollar", "percent",
                                 "asciicircum", "ampersand", "asterisk", "parenleft", "parenright"};
        for (int i = 0; i < 10; ++i) {
            table[QLatin1String(digits[i])] = 2 + i;
            table[QLatin1String(shifted[i])] = 2 + i;
        }
        const std::pair<const char*, int> others[] = {
            {"Escape", 1}, {"minus", 12}, {"equal", 13}, {"BackSpace", 14}, {"Tab", 15}, {"Return", 28},
            {"Control_L", 29}, {"semicolon", 39}, {"apostrophe", 40}, {"grave", 41}, {"Shift_L", 42},
            {"backslash", 43}, {"comma", 51}, {"less", 51}, {"period", 52}, {"greater", 52}, {"slash", 53},
            {"Alt_L", 56}, {"space", 57}, {"Caps_Lock", 58}, {"KP_7", 71}, {"KP_8", 72}, {"KP_9", 73},
            {"KP_4", 75}, {"KP_5", 76}, {"KP_6", 77}, {"KP_1", 79}, {"KP_2", 80}, {"KP_3", 81}, {"KP_0", 82},
            {"Left", 105}, {"Right", 106},
        };
        for (const auto& [name, code] : others)
            table[QLatin1String(name)] = code;
        return table;
    }();
    const auto found = codes.find(keysymName);
    return found == codes.end() ? 0 : found->second;
}

inline QString ImUnits(std::initializer_list<char16_t> units)
{
    QString text;
    for (const char16_t unit : units)
        text.append(QChar(unit));
    return text;
}

inline QList<InputMethodRow> InputMethodTable()
{
    const QString toba = QStringLiteral("mirong-phonetic-toba");
    const QString mandailing = QStringLiteral("mirong-phonetic-mandailing");
    const QString keys = QStringLiteral("mirong-keys");
    const QString horas = ImUnits({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2});
    const QString ba = ImUnits({0x1BC5});
    return {
        {"Toba word in the preedit", toba, "h o r a s", {}, horas, true},
        {"Toba space commits", toba, "h o r a s space", {horas}, {}, false},
        {"Toba two words", toba, "h o r a s space m a n g a n period",
         {horas, ImUnits({0x1BD4, 0x1BDD, 0x1BC9, 0x1BF2})}, {}, false},
        {"Toba Shift+E", toba, "b Shift+E", {}, ImUnits({0x1BC5, 0x1BE9}), true},
        // Caps Lock on its own is a modifier: it changes nothing yet.
        {"Toba Caps Lock alone keeps the word", toba, "h o Caps_Lock r a s", {}, horas, true},
        {"Toba digit commits", toba, "b a 1", {ba}, {}, false},
        {"Toba Return commits", toba, "b a Return", {ba}, {}, false},
        {"Toba Tab commits", toba, "b a Tab", {ba}, {}, false},
        {"Toba Ctrl commits", toba, "b a Control+c", {ba}, {}, false},
        {"Toba x writes the other e sign", toba, "x", {}, ImUnits({0x1BC0, 0x1BE7}), true},
        {"Toba z writes nothing", toba, "z", {}, {}, true},
        {"Toba backslash writes the next", toba, "backslash x", {}, QStringLiteral("x"), true},
        {"Backspace takes a code unit", toba, "h o BackSpace", {}, ImUnits({0x1BC2}), true},
        {"Backspace then a vowel", toba, "h o BackSpace a", {}, ImUnits({0x1BC2, 0x1BC0}), true},
        {"Backspace on an empty preedit", toba, "h BackSpace BackSpace BackSpace", {}, {}, false},
        {"Escape drops the preedit", toba, "h o Escape", {}, {}, true},
        {"Escape on an empty preedit", toba, "Escape", {}, {}, false},
        // Super (Mod4) held makes a desktop shortcut, as Ctrl and Alt make the
        // program's: the word goes in and the key passes on.
        {"Toba Super commits", toba, "b a Super+h", {ba}, {}, false},
        {"Toba Super+h alone passes on", toba, "Super+h", {}, {}, false},
        {"Mandailing horas", mandailing, "h o r a s space", {ImUnits({0x1BC4, 0x1BEC, 0x1BD2, 0x1BDA, 0x1BF2})}, {},
         false},
        {"Mandailing buku", mandailing, "b u k u", {}, ImUnits({0x1BC5, 0x1BEE, 0x1BC4, 0x1BE6, 0x1BEE}), true},
        // The keyboard layout writes each key's character at once, as
        // standard Unicode: k is HA, never the composing font's U+1BF4.
        {"layout keys commit at once", keys, "k u", {ImUnits({0x1BC2}), ImUnits({0x1BEE})}, {}, true},
        {"layout Shift+A", keys, "Shift+A", {ImUnits({0x1BC0})}, {}, true},
        {"layout unmapped letter", keys, "a", {}, {}, true},
        {"layout key without a standard character", keys, "x", {}, {}, true},
        {"layout keypad digit writes nothing", keys, "KP_1", {}, {}, true},
        {"layout space is the program's", keys, "space", {}, {}, false},
        {"layout Shift+1", keys, "Shift+exclam", {}, {}, false},
    };
}

// A word begun, interrupted (the focus away and back, another input method
// and back, a click at the caret) and continued where it was left: it ends
// as if it had been typed in one go, in the window as in other programs.
struct ContinuedWordRow {
    const char* name;
    QString inputMethod;
    QString begun;     // the keys before the interruption
    QString continued; // the keys after it
    QString word;      // what typing all of them in one go writes
};

inline QList<ContinuedWordRow> ContinuedWordTable()
{
    return {
        {"Toba hor+as", QStringLiteral("mirong-phonetic-toba"), "h o r", "a s",
         ImUnits({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2})},
        {"Toba bat+ak", QStringLiteral("mirong-phonetic-toba"), "b a t", "a k", ImUnits({0x1BC5, 0x1BD6, 0x1BC2, 0x1BF2})},
        // Karo's own TA and killer, and the final h a sign of its own.
        {"Karo tan+ah", QStringLiteral("mirong-phonetic-karo"), "t a n", "a h", ImUnits({0x1BD7, 0x1BC9, 0x1BF1})},
        {"Mandailing bag+as", QStringLiteral("mirong-phonetic-mandailing"), "b a g", "a s",
         ImUnits({0x1BC5, 0x1BCE, 0x1BDA, 0x1BF2})},
    };
}

// A program that offers its text before the caret: the field holds `before`
// with the caret at its end (offered: it says so); the keys typed leave its
// text and the preedit so. Each key types straight into the text, and the
// rules read and rewrite the text before the caret as the window's rules do
// in the text area; without the text offered, the word waits in the preedit.
// The field takes no text of a key the input method passes on.
struct SurroundingRow {
    const char* name;
    QString inputMethod;
    bool offered;
    QString before;
    QString keys;
    QString text;
    QString preedit;
};

inline QList<SurroundingRow> SurroundingTable()
{
    const QString toba = QStringLiteral("mirong-phonetic-toba");
    const QString ba = ImUnits({0x1BC5});
    const QString baKiller = ImUnits({0x1BC5, 0x1BF2});
    return {
        {"a removes the killer", toba, true, baKiller, "a", ba, {}},
        {"a vowel takes the killer's place", toba, true, baKiller, "o", ImUnits({0x1BC5, 0x1BEC}), {}},
        {"g after NA and killer is the final -ng", toba, true, ImUnits({0x1BD6, 0x1BC9, 0x1BF2}), "g",
         ImUnits({0x1BD6, 0x1BF0}), {}},
        {"g after NA alone is NGA", toba, true, ImUnits({0x1BC9, 0x1BF2}), "g a", ImUnits({0x1BDD}), {}},
        {"the word goes on", toba, true, baKiller, "o r a s space",
         ImUnits({0x1BC5, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2, u' '}), {}},
        {"Mandailing after a composed BU", QStringLiteral("mirong-phonetic-mandailing"), true,
         ImUnits({0x1C13, 0x1BC9, 0x1BF2}), "a", ImUnits({0x1C13, 0x1BC9}), {}},
        {"a consonant after a word stands alone", toba, true, ba, "b", ImUnits({0x1BC5, 0x1BC5, 0x1BF2}), {}},
        {"a word typed into an empty field", toba, true, {}, "h o r a s", ImUnits({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2}),
         {}},
        // A space or a full stop ends the word and is typed in order with the
        // letters; what the program does with a key passed on (Enter) is its
        // own, and the rules read nothing of it until the program reports
        // its text again.
        {"a space ends the word", toba, true, {}, "b space a", ImUnits({0x1BC5, 0x1BF2, u' ', 0x1BC0}), {}},
        {"a full stop ends the word", toba, true, {}, "b a period", ImUnits({0x1BC5, u'.'}), {}},
        {"a key passed on is not read into", toba, true, {}, "b Return a", ImUnits({0x1BC5, 0x1BF2, 0x1BC0}), {}},
        {"Escape after a space is the program's", toba, true, {}, "b space Escape", ImUnits({0x1BC5, 0x1BF2, u' '}),
         {}},
        // Where the word stands typed in the text, Escape is the program's
        // key (it closes a popup, leaves a field): the word stays.
        {"Escape leaves the word typed", toba, true, ba, "h o Escape", ImUnits({0x1BC5, 0x1BC2, 0x1BEC}), {}},
        {"Escape then a vowel reads the text again", toba, true, ba, "h Escape", ImUnits({0x1BC5, 0x1BC2, 0x1BF2}),
         {}},
        // Shortcuts stay the program's: nothing of them goes into the text.
        {"Ctrl+s is the program's", toba, true, ba, "Control+s", ba, {}},
        {"Super+h is the program's", toba, true, ba, "Super+h", ba, {}},
        {"Escape without a word is the program's", toba, true, baKiller, "Escape", baKiller, {}},
        {"Backspace takes the last code point of the word", toba, true, ba, "h o BackSpace",
         ImUnits({0x1BC5, 0x1BC2}), {}},
        {"Backspace past the word is the program's", toba, true, ba, "h BackSpace BackSpace BackSpace", ba, {}},
        {"not offered: the preedit alone", toba, false, baKiller, "a", baKiller, ImUnits({0x1BC0})},
    };
}
