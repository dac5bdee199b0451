#pragma once
// The typing styles as the window stores and shows them: the setting as the
// configuration file's text, the menu text in the user's language.

#include "core/typing/typingstyle.h"

#include <QString>

// The style a setting names; Keys for an empty or unknown one, so that a
// damaged or newer configuration file still leaves a working editor.
TypingStyle TypingStyleFromSetting(const QString& setting);
QString SettingOf(TypingStyle style);
QString MenuTextOf(TypingStyle style);
