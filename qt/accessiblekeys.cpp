/*
 * Wraps the overloads that take a translator: each function supplies Qt's translator and converts
 * the result to a QString, and the key functions first reduce the font name to whether it is a
 * composing font.
 */
#include "qt/accessiblekeys.h"

#include "core/typing/spokenkeys.h"
#include "qt/composingfontname.h"
#include "qt/coretexts.h"
#include "qt/textdata.h"

QString CharacterDescription(char16_t codePoint)
{
    return ToQString(CharacterDescription(codePoint, QtTranslator()));
}

QString KeyAccessibleName(const KeyRow& row, const QString& textFontName)
{
    return ToQString(KeyAccessibleName(row, IsComposingFont(textFontName), QtTranslator()));
}

QString KeyDescription(const KeyRow& row, const QString& textFontName)
{
    return ToQString(KeyDescription(row, IsComposingFont(textFontName), QtTranslator()));
}
