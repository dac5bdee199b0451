#pragma once
// The maker's Batak font, whose family name switches on the two font rules:
// Ka writes U+1BF4 and vowel sign U composes with the consonant before it.

#include <string_view>

inline constexpr std::u16string_view kComposingFontFamilyName = u"Kelimantra FreeSerif Medium";

// Exactly that name: same length, same code units.
constexpr bool IsComposingFontName(std::u16string_view fontName)
{
    return fontName == kComposingFontFamilyName;
}
