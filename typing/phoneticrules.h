#pragma once
// Phonetic Batak typing: Latin syllables spelled in Batak letters. Each rule
// says what stands just before the caret, the key typed, and what replaces
// that text. The first rule that fits wins, so the narrower rules come first.
// Keys are lower-case letters, and 'E' (Shift+E) for the vowel sign EE.
//
// A consonant comes with a pangolat, which silences its inherent a; the vowel
// typed next takes the pangolat's place. So "horas" goes
//   h  ᯂ᯲   HA + pangolat
//   o  ᯂᯬ    the pangolat becomes the vowel sign O
//   r  ᯂᯬᯒ᯲
//   a  ᯂᯬᯒ    the pangolat goes: RA keeps its inherent a
//   s  ᯂᯬᯒᯘ᯲
//
// Code points used below:
//   A 1BC0, HA 1BC2, MANDAILING HA 1BC4, BA 1BC5, PA 1BC7, NA 1BC9,
//   MANDAILING NA 1BCA, WA 1BCB, GA 1BCE, JA 1BD0, DA 1BD1, RA 1BD2, MA 1BD4,
//   TA 1BD6, SA 1BD8, MANDAILING SA 1BDA, YA 1BDB, NGA 1BDD, LA 1BDE,
//   NYA 1BE0, CA 1BE1, I 1BE4, U 1BE5, tompi 1BE6,
//   vowel signs: E 1BE7, EE 1BE9, I 1BEA, O 1BEC, U 1BEE,
//   consonant signs: NG 1BF0, H 1BF1, pangolat 1BF2, panongonan 1BF3.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// What has to stand in front of a rule's `before` text.
enum class Preceding {
    Anything,
    // A syllable that sounds its vowel: a consonant letter without pangolat
    // (its inherent a), a vowel sign or a vowel letter. A tompi between it
    // and `before` belongs to that consonant and is looked past.
    Vowel,
};

struct PhoneticRule {
    Preceding preceding;
    std::u16string_view before; // just before the caret; replaced by `written`
    char16_t key;
    std::u16string_view written;
};

// Toba. Mandailing uses these too, after its own rules below.
inline constexpr std::array<PhoneticRule, 47> kTobaRules = {{
    // n then g or y: the n joins the next consonant ...
    {Preceding::Vowel, u"\u1BC9\u1BF2", 'g', u"\u1BF0"},            // but after a vowel ng closes the syllable: NA+pangolat -> sign NG
    {Preceding::Anything, u"\u1BC9\u1BF2", 'g', u"\u1BDD\u1BF2"},   // NA+pangolat -> NGA+pangolat
    {Preceding::Anything, u"\u1BC9\u1BF2", 'y', u"\u1BE0\u1BF2"},   // NA+pangolat -> NYA+pangolat
    // h closing a syllable
    {Preceding::Vowel, u"", 'h', u"\u1BF1"},                        // sign H

    // A vowel in place of the pangolat before the caret.
    {Preceding::Anything, u"\u1BF2", 'a', u""},                     // the inherent a
    {Preceding::Anything, u"\u1BF2", 'i', u"\u1BEA"},               // vowel sign I
    {Preceding::Anything, u"\u1BF2", 'u', u"\u1BEE"},               // vowel sign U
    {Preceding::Anything, u"\u1BF2", 'o', u"\u1BEC"},               // vowel sign O
    {Preceding::Anything, u"\u1BF2", 'e', u"\u1BE7"},               // vowel sign E
    {Preceding::Anything, u"\u1BF2", 'E', u"\u1BE9"},               // vowel sign EE

    // A vowel after a closing ng or h: it was the next syllable's consonant.
    {Preceding::Anything, u"\u1BF0", 'a', u"\u1BDD"},               // sign NG -> NGA
    {Preceding::Anything, u"\u1BF0", 'i', u"\u1BDD\u1BEA"},         //         -> NGA + I
    {Preceding::Anything, u"\u1BF0", 'u', u"\u1BDD\u1BEE"},         //         -> NGA + U
    {Preceding::Anything, u"\u1BF0", 'o', u"\u1BDD\u1BEC"},         //         -> NGA + O
    {Preceding::Anything, u"\u1BF0", 'e', u"\u1BDD\u1BE7"},         //         -> NGA + E
    {Preceding::Anything, u"\u1BF0", 'E', u"\u1BDD\u1BE9"},         //         -> NGA + EE
    {Preceding::Anything, u"\u1BF1", 'a', u"\u1BC2"},               // sign H -> HA
    {Preceding::Anything, u"\u1BF1", 'i', u"\u1BC2\u1BEA"},         //        -> HA + I
    {Preceding::Anything, u"\u1BF1", 'u', u"\u1BC2\u1BEE"},         //        -> HA + U
    {Preceding::Anything, u"\u1BF1", 'o', u"\u1BC2\u1BEC"},         //        -> HA + O
    {Preceding::Anything, u"\u1BF1", 'e', u"\u1BC2\u1BE7"},         //        -> HA + E
    {Preceding::Anything, u"\u1BF1", 'E', u"\u1BC2\u1BE9"},         //        -> HA + EE

    // A vowel anywhere else is a syllable of its own.
    {Preceding::Anything, u"", 'a', u"\u1BC0"},                     // A
    {Preceding::Anything, u"", 'i', u"\u1BE4"},                     // I
    {Preceding::Anything, u"", 'u', u"\u1BE5"},                     // U
    {Preceding::Anything, u"", 'o', u"\u1BC0\u1BEC"},               // A + O
    {Preceding::Anything, u"", 'e', u"\u1BC0\u1BE7"},               // A + E
    {Preceding::Anything, u"", 'E', u"\u1BC0\u1BE9"},               // A + EE

    // Consonants, each with a pangolat until a vowel follows.
    {Preceding::Anything, u"", 'b', u"\u1BC5\u1BF2"},               // BA
    {Preceding::Anything, u"", 'c', u"\u1BE1\u1BF2"},               // CA
    {Preceding::Anything, u"", 'd', u"\u1BD1\u1BF2"},               // DA
    {Preceding::Anything, u"", 'g', u"\u1BCE\u1BF2"},               // GA
    {Preceding::Anything, u"", 'h', u"\u1BC2\u1BF2"},               // HA
    {Preceding::Anything, u"", 'j', u"\u1BD0\u1BF2"},               // JA
    {Preceding::Anything, u"", 'k', u"\u1BC2\u1BF2"},               // Toba writes k with HA
    {Preceding::Anything, u"", 'l', u"\u1BDE\u1BF2"},               // LA
    {Preceding::Anything, u"", 'm', u"\u1BD4\u1BF2"},               // MA
    {Preceding::Anything, u"", 'n', u"\u1BC9\u1BF2"},               // NA
    {Preceding::Anything, u"", 'p', u"\u1BC7\u1BF2"},               // PA
    {Preceding::Anything, u"", 'r', u"\u1BD2\u1BF2"},               // RA
    {Preceding::Anything, u"", 's', u"\u1BD8\u1BF2"},               // SA
    {Preceding::Anything, u"", 't', u"\u1BD6\u1BF2"},               // TA
    {Preceding::Anything, u"", 'w', u"\u1BCB\u1BF2"},               // WA
    {Preceding::Anything, u"", 'y', u"\u1BDB\u1BF2"},               // YA

    // Signs typed on their own.
    {Preceding::Anything, u"", 'q', u"\u1BF2"},                     // pangolat
    {Preceding::Anything, u"", 'f', u"\u1BF3"},                     // panongonan
    {Preceding::Anything, u"", 'v', u"\u1BE6"},                     // tompi
}};

// Where Mandailing differs: its own NA, SA and KA (MANDAILING HA with tompi),
// e for the vowel sign EE and x for the vowel sign E. Tried before kTobaRules.
inline constexpr std::array<PhoneticRule, 14> kMandailingRules = {{
    {Preceding::Vowel, u"\u1BCA\u1BF2", 'g', u"\u1BF0"},            // MANDAILING NA+pangolat -> sign NG
    {Preceding::Anything, u"\u1BCA\u1BF2", 'g', u"\u1BDD\u1BF2"},   //                        -> NGA+pangolat
    {Preceding::Anything, u"\u1BCA\u1BF2", 'y', u"\u1BE0\u1BF2"},   //                        -> NYA+pangolat

    {Preceding::Anything, u"\u1BF2", 'e', u"\u1BE9"},               // vowel sign EE
    {Preceding::Anything, u"\u1BF2", 'x', u"\u1BE7"},               // vowel sign E
    {Preceding::Anything, u"\u1BF0", 'e', u"\u1BDD\u1BE9"},         // sign NG -> NGA + EE
    {Preceding::Anything, u"\u1BF0", 'x', u"\u1BDD\u1BE7"},         //         -> NGA + E
    {Preceding::Anything, u"\u1BF1", 'e', u"\u1BC2\u1BE9"},         // sign H -> HA + EE
    {Preceding::Anything, u"\u1BF1", 'x', u"\u1BC2\u1BE7"},         //        -> HA + E
    {Preceding::Anything, u"", 'e', u"\u1BC0\u1BE9"},               // A + EE
    {Preceding::Anything, u"", 'x', u"\u1BC0\u1BE7"},               // A + E

    {Preceding::Anything, u"", 'k', u"\u1BC4\u1BE6\u1BF2"},         // MANDAILING HA + tompi
    {Preceding::Anything, u"", 'n', u"\u1BCA\u1BF2"},               // MANDAILING NA
    {Preceding::Anything, u"", 's', u"\u1BDA\u1BF2"},               // MANDAILING SA
}};

constexpr bool IsBatakVowelLetter(char16_t unit)
{
    return unit == 0x1BC0 || unit == 0x1BC1 || unit == 0x1BE4 || unit == 0x1BE5;
}

constexpr bool IsBatakConsonantLetter(char16_t unit)
{
    return unit >= 0x1BC2 && unit <= 0x1BE3;
}

constexpr bool IsBatakVowelSign(char16_t unit)
{
    return unit >= 0x1BE7 && unit <= 0x1BEF;
}

inline constexpr char16_t kTompi = 0x1BE6;

// How far back the rules look: the longest `before`, a tompi and the
// syllable in front of it. Callers may pass just that much text.
inline constexpr std::size_t kPhoneticLookBehind = [] {
    std::size_t longest = 0;
    for (const PhoneticRule& rule : kTobaRules)
        longest = std::max(longest, rule.before.size());
    for (const PhoneticRule& rule : kMandailingRules)
        longest = std::max(longest, rule.before.size());
    return longest + 2;
}();
