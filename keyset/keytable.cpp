/*
 * Finds a key's row in the key table and works out what the key writes and shows in a given font.
 */
#include "keyset/keytable.h"

#include "keyset/composingfont.h"
#include "platform/textdata.h"

const KeyRow* FindKeyRow(QStringView key)
{
    const KeyRow* found = nullptr;
    // The search runs to the end: of rows with the same key the last wins.
    for (const KeyRow& row : kKeyTable) {
        if (key == QLatin1StringView(row.key.data(), static_cast<qsizetype>(row.key.size())))
            found = &row;
    }
    return found;
}

char16_t CodePointFor(const KeyRow& row, const QString& textFontName)
{
    // Zero marks a row without a composing code point.
    if (row.composingCodePoint != 0 && IsComposingFont(textFontName))
        return row.composingCodePoint;
    return row.codePoint;
}

QString CaptionFor(const KeyRow& row, char16_t codePoint)
{
    const QString label = ToQString(row.label);
    const QString character(QChar{codePoint});
    return row.labelAfter ? character + label : label + character;
}
