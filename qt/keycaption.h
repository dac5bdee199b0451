#pragma once
// What a click on a character key writes and shows, under the text area's font.

#include "core/script/keytable.h"

#include <QString>

// The code point a click writes with the text area's font so named.
char16_t CodePointFor(const KeyRow& row, const QString& textFontName);

// The caption a click gives the key: its label with the character.
QString CaptionFor(const KeyRow& row, char16_t codePoint);
