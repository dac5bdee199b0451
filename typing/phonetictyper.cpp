#include "typing/phonetictyper.h"

#include "keyset/standardunicode.h"
#include "typing/phoneticrules.h"

#include <vector>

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

QString Units(std::u16string_view units)
{
    return QString::fromUtf16(units.data(), qsizetype(units.size()));
}

QString Units(std::initializer_list<char16_t> units)
{
    QString text;
    for (char16_t unit : units) {
        if (unit != 0)
            text += QChar(unit);
    }
    return text;
}

// The text before the caret as the rules read it: composed code points and
// the composing font's KA as the standard code units they stand for, each
// standard unit with the index of the code unit it comes from.
struct StandardView {
    QString text;
    std::vector<qsizetype> from;
};

StandardView StandardViewOf(QStringView original)
{
    StandardView view;
    for (qsizetype at = 0; at < original.size(); ++at) {
        const StandardUnits standard = StandardFormOf(original[at].unicode());
        for (qsizetype i = 0; i < standard.count; ++i) {
            view.text += QChar(standard.units[std::size_t(i)]);
            view.from.push_back(at);
        }
    }
    return view;
}

// What a rule decided, on the standard text: it read the last `looked` code
// units; the last `replaced` of those give way to `written`.
struct Decision {
    qsizetype looked = 0;
    qsizetype replaced = 0;
    QString written;
};

// The code units at the end that sound a vowel: a consonant letter without
// killer, a vowel letter or a vowel sign, with a tompi after it; 0 for none.
qsizetype SoundingVowelAtEnd(QStringView text)
{
    qsizetype tompi = 0;
    if (!text.isEmpty() && text.back().unicode() == kTompi) {
        text.chop(1);
        tompi = 1;
    }
    if (text.isEmpty())
        return 0;
    const char16_t last = text.back().unicode();
    return IsConsonantLetter(last) || IsVowelLetter(last) || IsVowelSign(last) ? tompi + 1 : 0;
}

// The code units at the end that are a letter, a tompi after it, and a
// killer; 0 for none. Karo and Pakpak write h with the letter A, so a
// silenced A counts too.
qsizetype SilencedConsonantAtEnd(QStringView text)
{
    if (text.isEmpty() || !IsKiller(text.back().unicode()))
        return 0;
    text.chop(1);
    qsizetype tompi = 0;
    if (!text.isEmpty() && text.back().unicode() == kTompi) {
        text.chop(1);
        tompi = 1;
    }
    if (text.isEmpty())
        return 0;
    const char16_t letter = text.back().unicode();
    return IsConsonantLetter(letter) || IsVowelLetter(letter) ? tompi + 2 : 0;
}

bool EndsWithSilenced(QStringView text, char16_t letter)
{
    return text.size() >= 2 && text[text.size() - 2].unicode() == letter && IsKiller(text.back().unicode());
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

Decision Vowel(const PhoneticVariety& variety, QStringView text, char16_t key)
{
    const char16_t sign = VowelSignOf(variety, key);
    if (const qsizetype silenced = SilencedConsonantAtEnd(text)) {
        const char16_t consonant = text[text.size() - silenced].unicode();
        const bool afterSa = key == u'u' && variety.uAfterSa != 0 && silenced == 2
                             && consonant == LetterOf(variety, u's').front();
        return {silenced, 1, Units({afterSa ? variety.uAfterSa : sign})};
    }
    if (!text.isEmpty() && text.back().unicode() == kSignNg)
        return {1, 1, Units({kNga, sign})};
    if (!text.isEmpty() && text.back().unicode() == kSignH)
        return {1, 1, Units(LetterOf(variety, u'h')) + Units({sign})};
    switch (key) {
    case u'a':
        return {0, 0, Units({variety.letterA})};
    case u'i':
        return {0, 0, Units({kI})};
    case u'u':
        return {0, 0, Units({kU})};
    default:
        return {0, 0, Units({variety.letterA, sign})};
    }
}

Decision Decide(const PhoneticVariety& variety, QStringView text, char16_t key)
{
    const char16_t na = LetterOf(variety, u'n').front();
    if (key == u'g' && EndsWithSilenced(text, na)) {
        if (const qsizetype sounding = SoundingVowelAtEnd(text.chopped(2)))
            return {2 + sounding, 2, Units({kSignNg})};
        return {2, 2, Units({kNga, variety.killer})};
    }
    if (key == u'y' && variety.nya != 0 && EndsWithSilenced(text, na))
        return {2, 2, Units({variety.nya, variety.killer})};
    for (const PhoneticPair& pair : variety.ownPairs) {
        if (key == pair.key && EndsWithSilenced(text, pair.first))
            return {2, 2, Units({pair.letter, variety.killer})};
    }
    if (key == u'h' && variety.signH != 0) {
        if (const qsizetype sounding = SoundingVowelAtEnd(text))
            return {sounding, 0, Units({variety.signH})};
    }
    if (IsVowelKey(key))
        return Vowel(variety, text, key);
    if (key == u'q' || key == u'f') {
        // No killer may follow a vowel sign.
        if (!text.isEmpty() && IsVowelSign(text.back().unicode()))
            return {};
        return {0, 0, Units({key == u'q' ? variety.killer : kPanongonan})};
    }
    if (key == u'v')
        return {0, 0, Units({kTompi})};
    const std::u16string_view letter = LetterOf(variety, key);
    if (letter.empty())
        return {};
    return {0, 0, Units(letter) + Units({variety.killer})};
}

// The decision as an edit of the original text: the code units the rule read
// are written again in standard form where they were not, so that the text
// the rule acted on ends up in standard Unicode.
PhoneticEdit EditOf(QStringView original, const StandardView& view, const Decision& decision)
{
    if (decision.replaced == 0 && decision.written.isEmpty())
        return {};
    const qsizetype size = view.text.size();
    qsizetype standardStart = size - decision.looked;
    qsizetype originalStart = decision.looked == 0 ? original.size() : view.from[std::size_t(standardStart)];
    while (standardStart > 0 && view.from[std::size_t(standardStart - 1)] == originalStart)
        --standardStart;
    const qsizetype keptEnd = size - decision.replaced;
    // A code unit that stands for itself and stays needs no rewriting.
    while (standardStart < keptEnd && original[originalStart] == view.text[standardStart]
           && (standardStart + 1 == size || view.from[std::size_t(standardStart + 1)] != originalStart)) {
        ++standardStart;
        ++originalStart;
    }
    return {int(original.size() - originalStart),
            view.text.mid(standardStart, keptEnd - standardStart) + decision.written};
}
} // namespace

std::optional<PhoneticEdit> PhoneticTyper::Type(TypingStyle style, QStringView beforeCaret, char16_t typed)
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
        return PhoneticEdit{0, QString(QChar(typed))};
    }
    if (typed == u'\\') {
        backslashPending_ = true;
        return PhoneticEdit{};
    }
    if (!IsAsciiLetter(typed))
        return std::nullopt;

    const QStringView seen = beforeCaret.last(std::min(beforeCaret.size(), qsizetype(kPhoneticLookBehind)));
    const StandardView view = StandardViewOf(seen);
    return EditOf(seen, view, Decide(*variety, view.text, Lowered(typed)));
}

void PhoneticTyper::Reset()
{
    backslashPending_ = false;
}

QString AppliedTo(QStringView beforeCaret, const PhoneticEdit& edit)
{
    return beforeCaret.chopped(edit.replaceBefore).toString() + edit.insert;
}
