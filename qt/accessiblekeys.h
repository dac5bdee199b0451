#pragma once
// What assistive technology hears for the window's buttons. A character key
// is named by what it writes in words and its label ("vowel sign U, $U") and
// described (tooltip too) by the character's Unicode name; a command button
// keeps its caption as its name, since captions such as AGREE/CLEAR change,
// and is described by what it does. The mode button's name says the mode.

#include "core/script/keydescriptions.h"
#include "core/script/keytable.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <string_view>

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
