#pragma once
// How Batak mode reads the keyboard: "keys" clicks the on-screen key under each
// physical key; the phonetic styles spell Latin syllables in Batak, in the
// letters of one of the five varieties with an orthography of their own. The setting text is what the configuration
// file holds; the menu text is what the style's menu item shows.

#include <QString>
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
    std::u16string_view menuText;
};

// In menu order.
inline constexpr std::array<TypingStyleRow, 6> kTypingStyles = {{
    {TypingStyle::Keys, u"keys", u"Keys as on the keyboard"},
    {TypingStyle::PhoneticToba, u"phonetic-toba", u"Phonetic: Toba"},
    {TypingStyle::PhoneticMandailing, u"phonetic-mandailing", u"Phonetic: Mandailing"},
    {TypingStyle::PhoneticKaro, u"phonetic-karo", u"Phonetic: Karo"},
    {TypingStyle::PhoneticSimalungun, u"phonetic-simalungun", u"Phonetic: Simalungun"},
    {TypingStyle::PhoneticPakpak, u"phonetic-pakpak", u"Phonetic: Pakpak"},
}};

// The style a setting names; Keys for an empty or unknown one, so that a
// damaged or newer configuration file still leaves a working editor.
TypingStyle TypingStyleFromSetting(const QString& setting);
QString SettingOf(TypingStyle style);
QString MenuTextOf(TypingStyle style);
