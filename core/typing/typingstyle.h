#pragma once
// How Batak mode reads the keyboard: "keys" clicks the on-screen key under each
// physical key; the phonetic styles spell Latin syllables in Batak, in the
// letters of one of the five varieties with an orthography of their own. The
// setting text is what the configuration file holds and what names the input
// methods; the menu text is what the style's menu item shows, in English here
// and translated by the window (qt/typingstyletext.h).

#include "core/texts/translatable.h"

#include <array>
#include <optional>
#include <string>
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
    const char* menuText;         // translated in context "TypingStyle"
    std::u16string_view variety;  // the variety's own name, the same in every language; empty for keys
};

// In menu order.
inline constexpr std::array<TypingStyleRow, 6> kTypingStyles = {{
    {TypingStyle::Keys, u"keys", TRANSLATABLE("TypingStyle", "Keys as on the keyboard"), u""},
    {TypingStyle::PhoneticToba, u"phonetic-toba", TRANSLATABLE("TypingStyle", "Phonetic: Toba"), u"Toba"},
    {TypingStyle::PhoneticMandailing, u"phonetic-mandailing", TRANSLATABLE("TypingStyle", "Phonetic: Mandailing"),
     u"Mandailing"},
    {TypingStyle::PhoneticKaro, u"phonetic-karo", TRANSLATABLE("TypingStyle", "Phonetic: Karo"), u"Karo"},
    {TypingStyle::PhoneticSimalungun, u"phonetic-simalungun", TRANSLATABLE("TypingStyle", "Phonetic: Simalungun"),
     u"Simalungun"},
    {TypingStyle::PhoneticPakpak, u"phonetic-pakpak", TRANSLATABLE("TypingStyle", "Phonetic: Pakpak"), u"Pakpak"},
}};

// The style a setting names exactly; none for any other text.
constexpr std::optional<TypingStyle> TypingStyleNamed(std::u16string_view setting)
{
    for (const TypingStyleRow& row : kTypingStyles) {
        if (setting == row.setting)
            return row.style;
    }
    return std::nullopt;
}

constexpr const TypingStyleRow& TypingStyleRowOf(TypingStyle style)
{
    for (const TypingStyleRow& row : kTypingStyles) {
        if (row.style == style)
            return row;
    }
    return kTypingStyles.front();
}

// The Mode button's caption: "Mode: A" in Latin mode, "Mode: " and BATAK
// LETTER A in Batak mode, and under a phonetic style the variety typed on a
// second line ("Mode: \u1BC0\nToba"), so that a writer sees which one it is.
inline std::u16string ModeCaption(bool batakMode, TypingStyle style)
{
    if (!batakMode)
        return u"Mode: A";
    std::u16string caption = u"Mode: \u1BC0";
    if (const std::u16string_view variety = TypingStyleRowOf(style).variety; !variety.empty()) {
        caption += u'\n';
        caption += variety;
    }
    return caption;
}
