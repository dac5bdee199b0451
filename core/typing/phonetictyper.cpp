#include "core/typing/phonetictyper.h"

#include "core/script/standardform.h"
#include "core/typing/phoneticrules.h"

#include <algorithm>
#include <array>

using namespace batak;

namespace {
constexpr bool IsControlCharacter(char16_t unit)
{
    return unit < 0x20 || unit == 0x7F;
}

constexpr bool IsAsciiLetter(char16_t unit)
{
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

// Capitals mean nothing: Caps Lock or a held Shift must not change a word.
constexpr char16_t Lowered(char16_t letter)
{
    return letter >= u'A' && letter <= u'Z' ? char16_t(letter - u'A' + u'a') : letter;
}

const PhoneticVariety* VarietyOf(TypingStyle style)
{
    switch (style) {
    case TypingStyle::PhoneticToba:
        return &kToba;
    case TypingStyle::PhoneticMandailing:
        return &kMandailing;
    case TypingStyle::PhoneticKaro:
        return &kKaro;
    case TypingStyle::PhoneticSimalungun:
        return &kSimalungun;
    case TypingStyle::PhoneticPakpak:
        return &kPakpak;
    case TypingStyle::Keys:
        break;
    }
    return nullptr;
}

// What a rule writes: at most a letter of two code units and a sign, kept
// without an allocation (the rules run at every key). Zeros stand for
// nothing, as a variety without a sign of its own has 0 for it.
struct Written {
    std::array<char16_t, 4> units{};
    std::size_t size = 0;

    Written() = default;
    Written(std::initializer_list<char16_t> list) { Append(list); }
    Written(std::u16string_view letter, char16_t sign)
    {
        for (const char16_t unit : letter)
            Append({unit});
        Append({sign});
    }
    void Append(std::initializer_list<char16_t> list)
    {
        for (const char16_t unit : list) {
            if (unit != 0)
                units[size++] = unit;
        }
    }
    std::u16string_view View() const { return {units.data(), size}; }
};

// The text before the caret as the rules read it: composed code points and
// the composing font's KA as the standard code units they stand for, each
// standard unit with the index of the code unit it comes from. The rules read
// at most kPhoneticLookBehind code units, each at most two standard ones.
struct StandardView {
    static constexpr std::size_t kCapacity = 2 * kPhoneticLookBehind;
    std::array<char16_t, kCapacity> units{};
    std::array<std::size_t, kCapacity> from{};
    std::size_t size = 0;

    std::u16string_view Text() const { return {units.data(), size}; }
};

StandardView StandardViewOf(std::u16string_view original)
{
    StandardView view;
    for (std::size_t at = 0; at < original.size(); ++at) {
        const StandardUnits standard = StandardFormOf(original[at]);
        for (std::size_t i = 0; i < standard.count; ++i) {
            view.units[view.size] = standard.units[i];
            view.from[view.size] = at;
            ++view.size;
        }
    }
    return view;
}

// What a rule decided, on the standard text: it read the last `looked` code
// units; the last `replaced` of those give way to `written`.
struct Decision {
    std::size_t looked = 0;
    std::size_t replaced = 0;
    Written written;
};

// Takes a tompi off the end of the text; the code units it took (0 or 1).
std::size_t DropTompiAtEnd(std::u16string_view& text)
{
    if (text.empty() || text.back() != kTompi)
        return 0;
    text.remove_suffix(1);
    return 1;
}

// The code units at the end that sound a vowel: a consonant letter without
// killer, a vowel letter or a vowel sign, with a tompi after it; 0 for none.
std::size_t SoundingVowelAtEnd(std::u16string_view text)
{
    const std::size_t tompi = DropTompiAtEnd(text);
    if (text.empty())
        return 0;
    const char16_t last = text.back();
    return IsConsonantLetter(last) || IsVowelLetter(last) || IsVowelSign(last) ? tompi + 1 : 0;
}

// The code units at the end that are a letter, a tompi after it, and a
// killer; 0 for none. Karo and Pakpak write h with the letter A, so a
// silenced A counts too.
std::size_t SilencedConsonantAtEnd(std::u16string_view text)
{
    if (text.empty() || !IsKiller(text.back()))
        return 0;
    text.remove_suffix(1);
    const std::size_t tompi = DropTompiAtEnd(text);
    if (text.empty())
        return 0;
    const char16_t letter = text.back();
    return IsConsonantLetter(letter) || IsVowelLetter(letter) ? tompi + 2 : 0;
}

bool EndsWithSilenced(std::u16string_view text, char16_t letter)
{
    return text.size() >= 2 && text[text.size() - 2] == letter && IsKiller(text.back());
}

char16_t VowelSignOf(const PhoneticVariety& variety, char16_t key)
{
    switch (key) {
    case u'e':
        return variety.signs.e;
    case u'x':
        return variety.signs.x;
    case u'i':
        return variety.signs.i;
    case u'u':
        return variety.signs.u;
    case u'o':
        return variety.signs.o;
    default:
        return 0;
    }
}

bool IsVowelKey(char16_t key)
{
    return key == u'a' || key == u'e' || key == u'x' || key == u'i' || key == u'u' || key == u'o';
}

Decision Vowel(const PhoneticVariety& variety, std::u16string_view text, char16_t key)
{
    const char16_t sign = VowelSignOf(variety, key);
    if (const std::size_t silenced = SilencedConsonantAtEnd(text)) {
        const char16_t consonant = text[text.size() - silenced];
        const bool afterSa = key == u'u' && variety.uAfterSa != 0 && silenced == 2
                             && consonant == LetterOf(variety, u's').front();
        return {silenced, 1, Written{afterSa ? variety.uAfterSa : sign}};
    }
    if (!text.empty() && text.back() == kSignNg)
        return {1, 1, Written{kNga, sign}};
    if (!text.empty() && text.back() == kSignH)
        return {1, 1, Written(LetterOf(variety, u'h'), sign)};
    switch (key) {
    case u'a':
        return {0, 0, Written{variety.letterA}};
    case u'i':
        return {0, 0, Written{kI}};
    case u'u':
        return {0, 0, Written{kU}};
    default:
        return {0, 0, Written{variety.letterA, sign}};
    }
}

Decision Decide(const PhoneticVariety& variety, std::u16string_view text, char16_t key)
{
    // Only the g and y rules read the variety's NA.
    const char16_t na = key == u'g' || key == u'y' ? LetterOf(variety, u'n').front() : 0;
    if (key == u'g' && EndsWithSilenced(text, na)) {
        if (const std::size_t sounding = SoundingVowelAtEnd(text.substr(0, text.size() - 2)))
            return {2 + sounding, 2, Written{kSignNg}};
        return {2, 2, Written{kNga, variety.killer}};
    }
    if (key == u'y' && variety.nya != 0 && EndsWithSilenced(text, na))
        return {2, 2, Written{variety.nya, variety.killer}};
    for (const PhoneticPair& pair : variety.ownPairs) {
        if (key == pair.key && EndsWithSilenced(text, pair.first))
            return {2, 2, Written{pair.letter, variety.killer}};
    }
    if (key == u'h' && variety.signH != 0) {
        if (const std::size_t sounding = SoundingVowelAtEnd(text))
            return {sounding, 0, Written{variety.signH}};
    }
    if (IsVowelKey(key))
        return Vowel(variety, text, key);
    if (key == u'q' || key == u'f') {
        // No killer may follow a vowel sign.
        if (!text.empty() && IsVowelSign(text.back()))
            return {};
        return {0, 0, Written{key == u'q' ? variety.killer : kPanongonan}};
    }
    if (key == u'v')
        return {0, 0, Written{kTompi}};
    const std::u16string_view letter = LetterOf(variety, key);
    if (letter.empty())
        return {};
    return {0, 0, Written(letter, variety.killer)};
}

// The decision as an edit of the original text: the code units the rule read
// are written again in standard form where they were not, so that the text
// the rule acted on ends up in standard Unicode.
PhoneticEdit EditOf(std::u16string_view original, const StandardView& view, const Decision& decision)
{
    if (decision.replaced == 0 && decision.written.size == 0)
        return {};
    const std::size_t size = view.size;
    std::size_t standardStart = size - decision.looked;
    std::size_t originalStart = decision.looked == 0 ? original.size() : view.from[standardStart];
    while (standardStart > 0 && view.from[standardStart - 1] == originalStart)
        --standardStart;
    const std::size_t keptEnd = size - decision.replaced;
    // A code unit that stands for itself and stays needs no rewriting.
    while (standardStart < keptEnd && original[originalStart] == view.units[standardStart]
           && (standardStart + 1 == size || view.from[standardStart + 1] != originalStart)) {
        ++standardStart;
        ++originalStart;
    }
    std::u16string insert(view.Text().substr(standardStart, keptEnd - standardStart));
    insert += decision.written.View();
    return {int(original.size() - originalStart), std::move(insert)};
}
} // namespace

std::optional<PhoneticEdit> PhoneticTyper::Type(TypingStyle style, std::u16string_view beforeCaret, char16_t typed)
{
    const PhoneticVariety* variety = VarietyOf(style);
    if (!variety) {
        backslashPending_ = false;
        return std::nullopt;
    }
    if (backslashPending_) {
        backslashPending_ = false;
        // Enter, Backspace or Delete after a backslash keeps its usual meaning.
        if (IsControlCharacter(typed))
            return std::nullopt;
        return PhoneticEdit{0, std::u16string(1, typed)};
    }
    if (typed == u'\\') {
        backslashPending_ = true;
        return PhoneticEdit{};
    }
    if (!IsAsciiLetter(typed))
        return std::nullopt;

    const std::u16string_view seen = beforeCaret.substr(beforeCaret.size() - std::min(beforeCaret.size(), kPhoneticLookBehind));
    const StandardView view = StandardViewOf(seen);
    return EditOf(seen, view, Decide(*variety, view.Text(), Lowered(typed)));
}

void PhoneticTyper::Reset()
{
    backslashPending_ = false;
}

std::u16string AppliedTo(std::u16string_view beforeCaret, const PhoneticEdit& edit)
{
    std::u16string applied(beforeCaret.substr(0, beforeCaret.size() - std::size_t(edit.replaceBefore)));
    applied += edit.insert;
    return applied;
}
