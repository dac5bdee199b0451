/*
 * Builds what a screen reader says for a character key: a short name taken from the key's label,
 * and a description that starts with the code point the key writes in the given font.
 */
#include "keyset/accessiblekeys.h"

#include "keyset/characternames.h"
#include "keyset/composingfontname.h"
#include "platform/textdata.h"
#include "platform/translations.h"

QString CharacterDescription(char16_t codePoint)
{
    const QString number = QStringLiteral("U+%1").arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    for (const CharacterName& entry : kCharacterNames) {
        if (entry.codePoint == codePoint)
            return number + u' ' + ToQString(entry.name);
    }
    return number;
}

QString KeyAccessibleName(const KeyRow& row)
{
    // Trimming comes first, so that a space at the edge cannot hide the separator: "ng/ " gives
    // "ng".
    QString name = ToQString(row.label).trimmed();
    // The separator stands between the label and the character in the caption.
    if (row.labelAfter ? name.startsWith(u'=') : name.endsWith(u'/'))
        name = row.labelAfter ? name.mid(1) : name.chopped(1);
    return name;
}

QString KeyDescription(const KeyRow& row, const QString& textFontName)
{
    const char16_t codePoint = CodePointFor(row, textFontName);
    QString description = CharacterDescription(codePoint);
    // In other fonts the key leaves the consonant alone (WriteVowelSignU).
    if (codePoint == kVowelSignU && IsComposingFont(textFontName))
        description += Translated("KeyDescription", ", joined to the consonant before the caret");
    return description;
}
