/*
 * Converts a style to its setting or menu text and a setting back to its style, by searching
 * kTypingStyles.
 */
#include "typing/typingstyle.h"

#include "platform/textdata.h"
#include "platform/translations.h"

namespace {
const TypingStyleRow& RowOf(TypingStyle style)
{
    for (const TypingStyleRow& row : kTypingStyles) {
        if (row.style == style)
            return row;
    }
    // A style without a row gets the first one, which is Keys.
    return kTypingStyles.front();
}
} // namespace

TypingStyle TypingStyleFromSetting(const QString& setting)
{
    // The match is exact and case-sensitive: "Phonetic-Toba" ends up as Keys.
    for (const TypingStyleRow& row : kTypingStyles) {
        if (setting == ToQString(row.setting))
            return row.style;
    }
    return TypingStyle::Keys;
}

QString SettingOf(TypingStyle style)
{
    return ToQString(RowOf(style).setting);
}

QString MenuTextOf(TypingStyle style)
{
    return Translated("TypingStyle", RowOf(style).menuText);
}
