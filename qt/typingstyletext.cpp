/*
 * Converts typing styles to and from their stored text and fetches their translated menu text,
 * through the core's style table.
 */
#include "qt/typingstyletext.h"

#include "qt/textdata.h"
#include "qt/translations.h"

TypingStyle TypingStyleFromSetting(const QString& setting)
{
    return TypingStyleNamed(ViewOf(setting)).value_or(TypingStyle::Keys);
}

QString SettingOf(TypingStyle style)
{
    return ToQString(TypingStyleRowOf(style).setting);
}

QString MenuTextOf(TypingStyle style)
{
    return Translated("TypingStyle", TypingStyleRowOf(style).menuText);
}
