#include "qt/accessiblekeys.h"

#include "qt/composingfontname.h"
#include "qt/keycaption.h"
#include "qt/textdata.h"
#include "qt/translations.h"

QString CharacterDescription(char16_t codePoint)
{
    const QString number = QStringLiteral("U+%1").arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    const std::string_view name = UnicodeNameOf(codePoint);
    if (name.empty())
        return number;
    // A note in parentheses is ours, in the user's language; a name stays as Unicode spells it.
    return number + u' ' + (name.starts_with('(') ? Translated("CharacterName", name.data()) : ToQString(name));
}

QString KeyWrites(const KeyRow& row, const QString& textFontName)
{
    const QString label = KeyLabel(row);
    // The digit keys write characters of other scripts that the fonts draw as
    // Batak digits; the label is the digit.
    if (label.size() == 1 && label.front().isDigit())
        return Translated("KeyName", "digit %1").arg(label);
    const char16_t codePoint = CodePointFor(row, textFontName);
    if (codePoint == kComposingKa)
        return Translated("KeyName", "letter %1").arg(QStringLiteral("KA"));
    const std::string_view name = UnicodeNameOf(codePoint);
    for (const SpokenKind& kind : kSpokenKinds) {
        if (name.starts_with(kind.prefix))
            return Translated("KeyName", kind.words).arg(ToQString(name.substr(kind.prefix.size())));
    }
    if (name == "BATAK PANGOLAT")
        return Translated("KeyName", "pangolat");
    if (name == "BATAK PANONGONAN")
        return Translated("KeyName", "panongonan");
    return Translated("KeyName", "unassigned character");
}

QString KeyAccessibleName(const KeyRow& row, const QString& textFontName)
{
    return Translated("KeyName", "%1, %2").arg(KeyWrites(row, textFontName), KeyLabel(row));
}

QString KeyLabel(const KeyRow& row)
{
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
    if (codePoint == kVowelSignU && IsComposingFont(textFontName))
        description += Translated("KeyDescription", ", joined to the consonant before the caret");
    return description;
}
