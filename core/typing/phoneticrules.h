#pragma once
// Phonetic Batak typing: Latin syllables spelled in the letters of one Batak
// variety. Every variety follows the same rules (core/typing/phonetictyper.cpp);
// what differs between them is the data below: its letters, vowel signs,
// killer and final h.
//
// A consonant comes with the variety's killer, which silences its inherent a;
// the vowel typed next takes the killer's place. So Toba "horas" goes
//   h  ᯂ᯲   HA + pangolat
//   o  ᯂᯬ    the pangolat becomes the vowel sign O
//   r  ᯂᯬᯒ᯲
//   a  ᯂᯬᯒ    the pangolat goes: RA keeps its inherent a
//   s  ᯂᯬᯒᯘ᯲
//
// The rules common to all varieties, in the order they are tried:
//   - n then g: the sign NG when a vowel sounds before the n, else NGA;
//     n then y: NYA where the variety has it; the variety's own pairs
//     (Karo nd, mb) likewise join into one letter;
//   - h after a sounding vowel: the variety's sign H, where it has one;
//   - a vowel after a silenced consonant takes the killer's place (a just
//     removes it); after the sign NG or H it turns that sign back into its
//     letter (NGA; the variety's h) with the vowel; anywhere else it is a
//     syllable of its own (A, I, U, or A with the vowel sign);
//   - a consonant writes its letter and the killer;
//   - q writes the killer, f the panongonan, v the tompi; q and f write
//     nothing right after a vowel sign, where no killer may stand;
//   - x is the variety's other e; z writes nothing; capitals are small letters.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace batak {
inline constexpr char16_t kA = 0x1BC0;
inline constexpr char16_t kSimalungunA = 0x1BC1;
inline constexpr char16_t kI = 0x1BE4;
inline constexpr char16_t kU = 0x1BE5;
inline constexpr char16_t kNga = 0x1BDD;
inline constexpr char16_t kNya = 0x1BE0;
inline constexpr char16_t kTompi = 0x1BE6;
inline constexpr char16_t kSignNg = 0x1BF0;
inline constexpr char16_t kSignH = 0x1BF1;
inline constexpr char16_t kPangolat = 0x1BF2;
inline constexpr char16_t kPanongonan = 0x1BF3;

constexpr bool IsVowelLetter(char16_t unit)
{
    return unit == kA || unit == kSimalungunA || unit == kI || unit == kU;
}

constexpr bool IsConsonantLetter(char16_t unit)
{
    return unit >= 0x1BC2 && unit <= 0x1BE3;
}

constexpr bool IsVowelSign(char16_t unit)
{
    return unit >= 0x1BE7 && unit <= 0x1BEF;
}

constexpr bool IsKiller(char16_t unit)
{
    return unit == kPangolat || unit == kPanongonan;
}
} // namespace batak

// A key and what it writes (a consonant's letter, without the killer).
struct PhoneticLetter {
    char16_t key;
    std::u16string_view letter;
};

// Two consonants typed one after the other that the variety writes as one
// letter: `first` silenced, then `key`.
struct PhoneticPair {
    char16_t first;
    char16_t key;
    char16_t letter;
};

struct PhoneticVowelSigns {
    char16_t e, x, i, u, o;
};

struct PhoneticVariety {
    std::span<const PhoneticLetter> ownLetters; // tried before kCommonLetters
    std::span<const PhoneticPair> ownPairs;     // besides n+g and n+y
    char16_t letterA;                           // a starting a syllable: A, SIMALUNGUN A
    PhoneticVowelSigns signs;
    char16_t uAfterSa;    // the vowel sign u right after the variety's SA; 0: as anywhere
    char16_t killer;
    char16_t signH;       // h closing a syllable; 0: h is always a consonant
    char16_t nya;         // 0: ny is n then y
};

// The letters as Toba writes them; the other varieties start from these.
inline constexpr std::array<PhoneticLetter, 16> kCommonLetters = {{
    {'b', u"\u1BC5"}, // BA
    {'c', u"\u1BE1"}, // CA
    {'d', u"\u1BD1"}, // DA
    {'g', u"\u1BCE"}, // GA
    {'h', u"\u1BC2"}, // HA
    {'j', u"\u1BD0"}, // JA
    {'k', u"\u1BC2"}, // HA: Toba writes k and h alike
    {'l', u"\u1BDE"}, // LA
    {'m', u"\u1BD4"}, // MA
    {'n', u"\u1BC9"}, // NA
    {'p', u"\u1BC7"}, // PA
    {'r', u"\u1BD2"}, // RA
    {'s', u"\u1BD8"}, // SA
    {'t', u"\u1BD6"}, // SOUTHERN TA
    {'w', u"\u1BCB"}, // WA
    {'y', u"\u1BDB"}, // YA
}};

inline constexpr std::array<PhoneticLetter, 4> kMandailingLetters = {{
    {'h', u"\u1BC4"},       // MANDAILING HA
    {'k', u"\u1BC4\u1BE6"}, // MANDAILING HA + tompi
    {'n', u"\u1BCA"},       // MANDAILING NA
    {'s', u"\u1BDA"},       // MANDAILING SA
}};

inline constexpr std::array<PhoneticLetter, 5> kKaroLetters = {{
    {'h', u"\u1BC0"}, // A
    {'k', u"\u1BC2"}, // HA
    {'b', u"\u1BC6"}, // KARO BA
    {'t', u"\u1BD7"}, // NORTHERN TA
    {'c', u"\u1BE1"}, // CA
}};

inline constexpr std::array<PhoneticPair, 2> kKaroPairs = {{
    {0x1BC9, 'd', 0x1BE2}, // NA then d: NDA
    {0x1BD4, 'b', 0x1BE3}, // MA then b: MBA
}};

inline constexpr std::array<PhoneticLetter, 10> kSimalungunLetters = {{
    {'h', u"\u1BC3"}, // SIMALUNGUN HA
    {'p', u"\u1BC8"}, // SIMALUNGUN PA
    {'w', u"\u1BCC"}, // SIMALUNGUN WA
    {'g', u"\u1BCF"}, // SIMALUNGUN GA
    {'r', u"\u1BD3"}, // SIMALUNGUN RA
    {'m', u"\u1BD5"}, // SIMALUNGUN MA
    {'s', u"\u1BD9"}, // SIMALUNGUN SA
    {'y', u"\u1BDC"}, // SIMALUNGUN YA
    {'l', u"\u1BDF"}, // SIMALUNGUN LA
    {'t', u"\u1BD6"}, // SOUTHERN TA
}};

inline constexpr std::array<PhoneticLetter, 5> kPakpakLetters = {{
    {'h', u"\u1BC0"}, // A
    {'k', u"\u1BC2"}, // HA
    {'t', u"\u1BD7"}, // NORTHERN TA
    {'w', u"\u1BCD"}, // PAKPAK WA
    {'c', u"\u1BD8"}, // SA
}};

// Vowel signs E 1BE7, PAKPAK E 1BE8, EE 1BE9, I 1BEA, KARO I 1BEB, O 1BEC,
// KARO O 1BED, U 1BEE, U FOR SIMALUNGUN SA 1BEF.
inline constexpr PhoneticVariety kToba = {
    {}, {}, batak::kA, {0x1BE9, 0x1BE7, 0x1BEA, 0x1BEE, 0x1BEC}, 0, batak::kPangolat, 0, batak::kNya};
inline constexpr PhoneticVariety kMandailing = {
    kMandailingLetters, {}, batak::kA, {0x1BE9, 0x1BE7, 0x1BEA, 0x1BEE, 0x1BEC}, 0, batak::kPangolat, 0,
    batak::kNya};
inline constexpr PhoneticVariety kKaro = {
    kKaroLetters, kKaroPairs, batak::kA, {0x1BE7, 0x1BE9, 0x1BEB, 0x1BEC, 0x1BED}, 0, batak::kPanongonan,
    batak::kSignH, 0};
inline constexpr PhoneticVariety kSimalungun = {
    kSimalungunLetters, {}, batak::kSimalungunA, {0x1BE9, 0x1BE7, 0x1BEB, 0x1BEE, 0x1BEC}, 0x1BEF,
    batak::kPanongonan, batak::kSignH, batak::kNya};
inline constexpr PhoneticVariety kPakpak = {
    kPakpakLetters, {}, batak::kA, {0x1BE8, 0x1BE9, 0x1BEA, 0x1BEE, 0x1BEC}, 0, batak::kPangolat,
    batak::kSignH, batak::kNya};

// The letter a key writes in the variety; empty when it writes none.
constexpr std::u16string_view LetterOf(const PhoneticVariety& variety, char16_t key)
{
    for (const PhoneticLetter& row : variety.ownLetters) {
        if (row.key == key)
            return row.letter;
    }
    for (const PhoneticLetter& row : kCommonLetters) {
        if (row.key == key)
            return row.letter;
    }
    return {};
}

// The rules look back at most this far: the silenced NA before g (two code
// units) and, before it, the sounding vowel, a tompi after it included. Code
// points read as two standard ones only lengthen what these cover.
inline constexpr std::size_t kPhoneticLookBehind = 4;

// The look-behind holds because every letter a pair or the ng rule looks
// back at is one code unit.
constexpr bool PairsLookAtOneUnit(const PhoneticVariety& variety)
{
    if (LetterOf(variety, 'n').size() != 1 || LetterOf(variety, 's').size() != 1)
        return false;
    for (const PhoneticLetter& row : variety.ownLetters) {
        if (row.letter.empty() || row.letter.size() > 2 || (row.letter.size() == 2 && row.letter[1] != batak::kTompi))
            return false;
    }
    return true;
}
static_assert(PairsLookAtOneUnit(kToba) && PairsLookAtOneUnit(kMandailing) && PairsLookAtOneUnit(kKaro)
              && PairsLookAtOneUnit(kSimalungun) && PairsLookAtOneUnit(kPakpak));
