#include "qt/standardunicode.h"

#include "core/script/textconversion.h"
#include "qt/accessiblekeys.h"
#include "qt/textdata.h"
#include "qt/translations.h"

#include <QStringList>

#include <algorithm>

namespace {

std::u16string_view View(QStringView text)
{
    return {text.utf16(), std::size_t(text.size())};
}

QString Convert(QStringView text, UnicodeForm to)
{
    return ToQString(ConvertedText(View(text), to));
}

QString KeysWriting(char16_t codePoint)
{
    QStringList names;
    for (const KeyRow& key : kKeyTable) {
        if (key.codePoint == codePoint || key.composingCodePoint == codePoint)
            names << ToQString(KeyLabel(key));
    }
    if (names.isEmpty())
        return QString();
    if (names.size() == 1)
        return Translated("StandardUnicode", "the key %1").arg(names.front());
    const QString last = names.takeLast();
    return Translated("StandardUnicode", "the keys %1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

} // namespace

StandardText ToStandardUnicode(QStringView text)
{
    StandardText standard;
    standard.text = Convert(text, UnicodeForm::Standard);
    for (char16_t codePoint : kWithoutStandardForm)
        standard.withoutStandardForm += int(standard.text.count(QChar(codePoint)));
    return standard;
}

bool HoldsComposedForm(QStringView text)
{
    return TextHoldsComposedForm(View(text));
}

QString ToComposedForm(QStringView text)
{
    return Convert(text, UnicodeForm::Composed);
}

qsizetype PositionAfterConversion(QStringView oldText, qsizetype oldPosition, UnicodeForm to)
{
    return qsizetype(ConvertedPosition(View(oldText), std::size_t(std::max(oldPosition, qsizetype(0))), to));
}

QString NoStandardFormMessage(const StandardText& converted)
{
    QStringList kinds;
    qsizetype total = 0;
    for (char16_t codePoint : kWithoutStandardForm) {
        const qsizetype count = converted.text.count(QChar(codePoint));
        if (count == 0)
            continue;
        total += count;
        QString kind = QStringLiteral("U+") + QString::number(unsigned(codePoint), 16).toUpper();
        if (count > 1)
            kind += QStringLiteral(" (%1\u00D7)").arg(count);
        const QString keys = KeysWriting(codePoint);
        if (!keys.isEmpty())
            kind += Translated("StandardUnicode", ", written by %1").arg(keys);
        kinds << kind;
    }
    if (total == 0)
        return QString();
    const QString list = kinds.join(QStringLiteral("; "));
    if (total == 1) {
        return Translated("StandardUnicode", "1 character has no standard Unicode form and was left as it is: %1. "
                                             "Other programs may show it as an empty box or not at all.")
            .arg(list);
    }
    return Translated("StandardUnicode", "%1 characters have no standard Unicode form and were left as they are: %2. "
                                         "Other programs may show them as empty boxes or not at all.")
        .arg(total)
        .arg(list);
}
