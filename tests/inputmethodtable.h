#pragma once
// One table of keystrokes for every input method front end (the Fcitx 5
// addon, the IBus engine): keys by their X keysym names with "Shift+" and
// "Control+" as needed, typed one by one into a new input context of the
// input method named; then what was committed, what stands in the preedit
// and whether the input method took the last key.

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

struct InputMethodRow {
    const char* name;
    QString inputMethod;
    QString keys;
    QStringList committed;
    QString preedit;
    bool lastTaken;
};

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
