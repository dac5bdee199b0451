#pragma once
// What assistive technology hears for the window's buttons. A character key
// is named by what it writes in words and its label ("vowel sign U, $U") and
// described (tooltip too) by the character's Unicode name; a command button
// keeps its caption as its name, since captions such as AGREE/CLEAR change,
// and is described by what it does. The mode button's name says the mode.

#include "core/script/keytable.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <string_view>

struct CommandDescription {
    ComponentId key;
    const char* description; // translated in context "CommandDescription"
};

inline constexpr std::array<CommandDescription, 9> kCommandDescriptions = {{
    {"btSpasi", QT_TRANSLATE_NOOP("CommandDescription", "Writes two spaces at the caret")},
    {"btEnter", QT_TRANSLATE_NOOP("CommandDescription", "Adds an empty line at the end of the text")},
    {"btKlip", QT_TRANSLATE_NOOP("CommandDescription", "Copies the whole text to the clipboard")},
    {"btnPrint", QT_TRANSLATE_NOOP("CommandDescription", "Prints the text on the default printer")},
    {"Button1", QT_TRANSLATE_NOOP("CommandDescription", "Tells about the program and its font")},
    {"Button2", QT_TRANSLATE_NOOP("CommandDescription", "Chooses the font of the text and of the keys")},
    {"Button3", QT_TRANSLATE_NOOP("CommandDescription", "Clears the text")},
    {"Button4", QT_TRANSLATE_NOOP("CommandDescription", "Switches the keyboard between Latin and Batak typing")},
    {"Button5", QT_TRANSLATE_NOOP("CommandDescription", "No action")},
}};

// "U+1BC0 BATAK LETTER A"; an unassigned code point has its note instead of a name.
QString CharacterDescription(char16_t codePoint);

// The key's label without the separator and the trailing blanks: "Ka", "$U", "Qa".
QString KeyLabel(const KeyRow& row);

// What a click on the key writes with the text area's font so named, in
// words: "letter BA", "vowel sign U", "pangolat", "digit 2".
QString KeyWrites(const KeyRow& row, const QString& textFontName);

// The key's accessible name: what it writes, then its label.
QString KeyAccessibleName(const KeyRow& row, const QString& textFontName);

// What a click on the key writes with the text area's font so named.
QString KeyDescription(const KeyRow& row, const QString& textFontName);
