#include "keyset/signorder.h"

namespace {
constexpr char16_t kTompi = 0x1BE6;

constexpr bool IsLetter(char16_t unit)
{
    return unit >= 0x1BC0 && unit <= 0x1BE5;
}

constexpr bool IsVowelSign(char16_t unit)
{
    return unit >= 0x1BE7 && unit <= 0x1BEF;
}

constexpr bool IsConsonantSign(char16_t unit)
{
    return unit == 0x1BF0 || unit == 0x1BF1;
}

constexpr bool IsKiller(char16_t unit)
{
    return unit == 0x1BF2 || unit == 0x1BF3;
}

char16_t At(QStringView text, qsizetype i)
{
    return i >= 0 && i < text.size() ? text[i].unicode() : 0;
}

// The start of the letter (a tompi after it included) that ends just before
// `end`; -1 when no letter ends there.
qsizetype LetterEndingAt(QStringView text, qsizetype end)
{
    qsizetype at = end - 1;
    if (At(text, at) == kTompi)
        --at;
    return IsLetter(At(text, at)) ? at : -1;
}

// A misordered vowel sign at `vowel`: the span it belongs to and, when it can
// be put right, where the vowel sign goes.
struct Misordered {
    qsizetype start = -1;   // -1: the vowel sign is in order
    qsizetype moveTo = -1;  // -1: it cannot be put right
};

Misordered AtVowelSign(QStringView text, qsizetype vowel)
{
    if (!IsVowelSign(At(text, vowel)))
        return {};
    const char16_t before = At(text, vowel - 1);
    if (IsConsonantSign(before)) {
        const qsizetype letter = LetterEndingAt(text, vowel - 1);
        return {letter >= 0 ? letter : vowel - 1, letter >= 0 ? vowel - 1 : -1};
    }
    if (!IsKiller(before))
        return {};
    // C0 [tompi] C [tompi] killer V: V belongs to C0 and goes before C.
    const qsizetype closing = LetterEndingAt(text, vowel - 1);
    if (closing < 0)
        return {vowel - 1, -1};
    const qsizetype own = LetterEndingAt(text, closing);
    if (own < 0)
        return {closing, -1};
    return {own, closing};
}
} // namespace

std::vector<SignOrderSpan> MisorderedSigns(QStringView text)
{
    std::vector<SignOrderSpan> spans;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Misordered found = AtVowelSign(text, i);
        if (found.start >= 0)
            spans.push_back({found.start, i + 1 - found.start});
    }
    return spans;
}

QString InStoredOrder(QStringView text)
{
    QString stored = text.toString();
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const Misordered found = AtVowelSign(stored, i);
        if (found.moveTo < 0)
            continue;
        const QChar vowel = stored[i];
        stored.remove(i, 1);
        stored.insert(found.moveTo, vowel);
    }
    return stored;
}
