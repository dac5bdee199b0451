/*
 * Converts a typing style to and from its settings string and looks up its translated menu text.
 */
#include "platform/typingstyletext.h"

#include "platform/textdata.h"
#include "platform/translations.h"

TypingStyle TypingStyleFromSetting(const QString& setting)
{
    // An unknown setting gives Keys.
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
