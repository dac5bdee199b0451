/*
 * Looks up a key's code point by whether the text font is a composing one, then joins label and
 * character.
 */
#include "qt/keycaption.h"

#include "qt/composingfontname.h"
#include "qt/textdata.h"

char16_t CodePointFor(const KeyRow& row, const QString& textFontName)
{
    return row.CodePointUnder(IsComposingFont(textFontName));
}

QString CaptionFor(const KeyRow& row, char16_t codePoint)
{
    const QString label = ToQString(row.label);
    const QString character(QChar{codePoint});
    return row.labelAfter ? character + label : label + character;
}
