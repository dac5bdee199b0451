#pragma once
// The characters the keys write, by their Unicode names, so that a screen
// reader can say what a key writes. The keys also write four code points
// Unicode leaves unassigned; their entries say so in parentheses instead, a
// note of ours that is translated (context "CharacterName").

#include "core/texts/translatable.h"

#include <array>
#include <string_view>

struct CharacterName {
    char16_t codePoint;
    std::string_view name;
};

// In code point order; every code point of kKeyTable, the composing ones too.
inline constexpr std::array<CharacterName, 55> kCharacterNames = {{
    {0x03B7, "GREEK SMALL LETTER ETA"},
    {0x03C2, "GREEK SMALL LETTER FINAL SIGMA"},
    {0x03C3, "GREEK SMALL LETTER SIGMA"},
    {0x03EE, "COPTIC CAPITAL LETTER DEI"},
    {0x0968, "DEVANAGARI DIGIT TWO"},
    {0x0969, "DEVANAGARI DIGIT THREE"},
    {0x096A, "DEVANAGARI DIGIT FOUR"},
    {0x096D, "DEVANAGARI DIGIT SEVEN"},
    {0x096E, "DEVANAGARI DIGIT EIGHT"},
    {0x096F, "DEVANAGARI DIGIT NINE"},
    {0x1B8B, "SUNDANESE LETTER QA"},
    {0x1B96, "SUNDANESE LETTER FA"},
    {0x1B97, "SUNDANESE LETTER VA"},
    {0x1BC0, "BATAK LETTER A"},
    {0x1BC2, "BATAK LETTER HA"},
    {0x1BC5, "BATAK LETTER BA"},
    {0x1BC7, "BATAK LETTER PA"},
    {0x1BC9, "BATAK LETTER NA"},
    {0x1BCB, "BATAK LETTER WA"},
    {0x1BCD, "BATAK LETTER PAKPAK WA"},
    {0x1BCE, "BATAK LETTER GA"},
    {0x1BD0, "BATAK LETTER JA"},
    {0x1BD1, "BATAK LETTER DA"},
    {0x1BD2, "BATAK LETTER RA"},
    {0x1BD4, "BATAK LETTER MA"},
    {0x1BD6, "BATAK LETTER SOUTHERN TA"},
    {0x1BD7, "BATAK LETTER NORTHERN TA"},
    {0x1BD8, "BATAK LETTER SA"},
    {0x1BDB, "BATAK LETTER YA"},
    {0x1BDD, "BATAK LETTER NGA"},
    {0x1BDE, "BATAK LETTER LA"},
    {0x1BE0, "BATAK LETTER NYA"},
    {0x1BE1, "BATAK LETTER CA"},
    {0x1BE2, "BATAK LETTER NDA"},
    {0x1BE3, "BATAK LETTER MBA"},
    {0x1BE4, "BATAK LETTER I"},
    {0x1BE5, "BATAK LETTER U"},
    {0x1BE6, "BATAK SIGN TOMPI"},
    {0x1BE7, "BATAK VOWEL SIGN E"},
    {0x1BE9, "BATAK VOWEL SIGN EE"},
    {0x1BEA, "BATAK VOWEL SIGN I"},
    {0x1BEC, "BATAK VOWEL SIGN O"},
    {0x1BEE, "BATAK VOWEL SIGN U"},
    {0x1BF0, "BATAK CONSONANT SIGN NG"},
    {0x1BF1, "BATAK CONSONANT SIGN H"},
    {0x1BF2, "BATAK PANGOLAT"},
    {0x1BF3, "BATAK PANONGONAN"},
    {0x1BF4, TRANSLATABLE("CharacterName", "(unassigned; the composing font draws KA)")},
    {0x1BF7, TRANSLATABLE("CharacterName", "(unassigned; shown as a box with its code)")},
    {0x1BF8, TRANSLATABLE("CharacterName", "(unassigned; shown as a box with its code)")},
    {0x1BF9, TRANSLATABLE("CharacterName", "(unassigned; shown as a box with its code)")},
    {0x1BFC, "BATAK SYMBOL BINDU NA METEK"},
    {0x1BFD, "BATAK SYMBOL BINDU PINARBORAS"},
    {0x1BFE, "BATAK SYMBOL BINDU JUDUL"},
    {0x1BFF, "BATAK SYMBOL BINDU PANGOLAT"},
}};
