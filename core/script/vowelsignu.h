#pragma once
// Vowel sign U: under the composing font it joins the consonant just before
// the selection start, which is replaced by one code point (or by the
// consonant and U+1BEE where the font has none); under any other font it is
// inserted at the selection start and the selection stays.

#include <array>
#include <optional>
#include <string_view>

struct ComposeRow {
    char16_t lookedFor;
    std::u16string_view replacement;
};

// Also drives the conversions to and from standard Unicode (standardunicode.h)
// and the composing font's syllables: a row whose replacement is one code unit
// has a composed code point. fonts/make_composing_font.py reads these rows as
// text, so keep one row per line in the form they have here (a hex code
// unit, then escaped code units), with any comment after "//".
inline constexpr std::array<ComposeRow, 24> kComposeTable = {{
    {0x1BC0, u"\u1C23"},
    {0x1BC2, u"\u1C1D"},
    {0x1BF4, u"\u1C00"}, // KA as the composing font writes it
    {0x1BC5, u"\u1C13"},
    {0x1BC7, u"\u1C0F"},
    {0x1BF8, u"\u1C0E"}, // the second PA
    {0x1BC9, u"\u1C0D"},
    {0x1BCB, u"\u1C22"},
    {0x1BCE, u"\u1C03"},
    {0x1BD0, u"\u1C08"},
    {0x1BD1, u"\u1C0C"},
    {0x1BD2, u"\u1C1B"},
    {0x1BD4, u"\u1C15"},
    {0x1BD6, u"\u1C0A"},
    {0x1BD8, u"\u1C20"},
    {0x1BDB, u"\u1C1A"},
    {0x1BDD, u"\u1C05"},
    {0x1BDE, u"\u1C1C"},
    {0x1BE0, u"\u1C09"},
    {0x1BE2, u"\u1C17"},
    // No composed code point in the font: the consonant keeps a U of its own.
    {0x1BCD, u"\u1BCD\u1BEE"},
    {0x1BE3, u"\u1BE3\u1BEE"},
    {0x1BD7, u"\u1BD7\u1BEE"},
    {0x1BE1, u"\u1BE1\u1BEE"},
}};

// What replaces the code unit, testing every row in order; none if no row has it.
std::optional<std::u16string_view> ComposedReplacement(char16_t lookedFor);

// Under the composing font: what replaces the code unit just before the
// caret on its shown line when vowel sign U joins it; none when nothing
// there takes it (the start of a line, a vowel, a space).
std::optional<std::u16string_view> VowelSignUJoining(std::u16string_view shownLineBeforeCaret);
