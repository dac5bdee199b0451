#pragma once
// What assistive technology hears for the window's buttons, in the words of
// core/typing/spokenkeys.h, here in the user's language. A character key is
// named by what it writes in words and its label ("vowel sign U, $U") and
// described (tooltip too) by the character's Unicode name and its key in
// Batak mode; a command button keeps its caption as its name, since captions
// such as AGREE/CLEAR change, and is described by what it does. The mode
// button's name says the mode.

#include "core/script/keydescriptions.h"
#include "core/script/keytable.h"

#include <QString>

// "U+1BC0 BATAK LETTER A"; an unassigned code point has its note instead of a name.
QString CharacterDescription(char16_t codePoint);

// The key's accessible name: what it writes, then its label.
QString KeyAccessibleName(const KeyRow& row, const QString& textFontName);

// The key's description and tooltip with the text area's font so named: the
// character it writes, then the key that clicks it in Batak mode.
QString KeyDescription(const KeyRow& row, const QString& textFontName);
