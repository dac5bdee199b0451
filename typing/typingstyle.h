#pragma once
// How Batak mode reads the keyboard: "keys" clicks the on-screen key under each
// physical key; the phonetic styles spell Latin syllables in Batak, in the
// letters of one of the five varieties with an orthography of their own. The setting text is what the configuration
// file holds; the menu text is what the style's menu item shows.

#include <QString>
#include <QtGlobal>
#include <array>
#include <string_view>

enum class TypingStyle {
    Keys,
    PhoneticToba,
    PhoneticMandailing,
    PhoneticKaro,
    PhoneticSimalungun,
    PhoneticPakpak,
};

struct TypingStyleRow {
    TypingStyle style;
    std::u16string_view setting;
    const char* menuText; // translated in context "TypingStyle"
};

// In menu order.
inline constexpr std::array<TypingStyleRow, 6> kTypingStyles = {{
    {TypingStyle::Keys, u"keys", QT_TRANSLATE_NOOP("TypingStyle", "Keys as on the keyboard")},
    {TypingStyle::PhoneticToba, u"phonetic-toba", QT_TRANSLATE_NOOP("TypingStyle", "Phonetic: Toba")},
    {TypingStyle::PhoneticMandailing, u"phonetic-mandailing", QT_TRANSLATE_NOOP("TypingStyle", "Phonetic: Mandailing")},
    {TypingStyle::PhoneticKaro, u"phonetic-karo", QT_TRANSLATE_NOOP("TypingStyle", "Phonetic: Karo")},
    {TypingStyle::PhoneticSimalungun, u"phonetic-simalungun", QT_TRANSLATE_NOOP("TypingStyle", "Phonetic: Simalungun")},
    {TypingStyle::PhoneticPakpak, u"phonetic-pakpak", QT_TRANSLATE_NOOP("TypingStyle", "Phonetic: Pakpak")},
}};

// The style a setting names; Keys for an empty or unknown one, so that a
// damaged or newer configuration file still leaves a working editor.
TypingStyle TypingStyleFromSetting(const QString& setting);
QString SettingOf(TypingStyle style);
QString MenuTextOf(TypingStyle style);
