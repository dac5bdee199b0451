#include "typing/phonetictyper.h"

#include "platform/textdata.h"
#include "typing/phoneticrules.h"

#include <span>

namespace {
constexpr bool IsControlCharacter(char16_t unit)
{
    return unit < 0x20 || unit == 0x7F;
}

constexpr bool IsAsciiLetter(char16_t unit)
{
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

// Upper case means nothing but for E (the vowel sign EE): Caps Lock or a held
// Shift must not stop a word from being typed.
constexpr char16_t RuleKeyOf(char16_t letter)
{
    if (letter == u'E' || letter < u'A' || letter > u'Z')
        return letter;
    return letter - u'A' + u'a';
}

bool EndsInSoundedVowel(QStringView text)
{
    if (!text.isEmpty() && text.back().unicode() == kTompi)
        text.chop(1);
    if (text.isEmpty())
        return false;
    const char16_t last = text.back().unicode();
    return IsBatakConsonantLetter(last) || IsBatakVowelLetter(last) || IsBatakVowelSign(last);
}

bool Fits(const PhoneticRule& rule, QStringView beforeCaret, char16_t key)
{
    if (rule.key != key)
        return false;
    const QStringView before(rule.before.data(), qsizetype(rule.before.size()));
    // Not endsWith: a null view does not end with an empty one.
    if (beforeCaret.size() < before.size() || beforeCaret.last(before.size()) != before)
        return false;
    return rule.preceding == Preceding::Anything ||
           EndsInSoundedVowel(beforeCaret.chopped(before.size()));
}

std::optional<PhoneticEdit> EditOfFirstFitting(std::span<const PhoneticRule> rules,
                                               QStringView beforeCaret, char16_t key)
{
    for (const PhoneticRule& rule : rules) {
        if (Fits(rule, beforeCaret, key))
            return PhoneticEdit{int(rule.before.size()), ToQString(rule.written)};
    }
    return std::nullopt;
}
} // namespace

std::optional<PhoneticEdit> PhoneticTyper::Type(TypingStyle style, QStringView beforeCaret, char16_t typed)
{
    if (style == TypingStyle::Keys) {
        backslashPending_ = false;
        return std::nullopt;
    }
    if (backslashPending_) {
        backslashPending_ = false;
        // Enter or Backspace after a backslash keeps its usual meaning.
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

    const char16_t key = RuleKeyOf(typed);
    if (style == TypingStyle::PhoneticMandailing) {
        if (auto edit = EditOfFirstFitting(kMandailingRules, beforeCaret, key))
            return edit;
    }
    if (auto edit = EditOfFirstFitting(kTobaRules, beforeCaret, key))
        return edit;
    return PhoneticEdit{};
}

void PhoneticTyper::Reset()
{
    backslashPending_ = false;
}

QString AppliedTo(QStringView beforeCaret, const PhoneticEdit& edit)
{
    return beforeCaret.chopped(edit.replaceBefore).toString() + edit.insert;
}
