#include "core/script/signorder.h"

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

// Positions are signed here: the search steps back past the text's start.
using Position = std::ptrdiff_t;

char16_t At(std::u16string_view text, Position i)
{
    return i >= 0 && i < Position(text.size()) ? text[std::size_t(i)] : 0;
}

// The start of the letter (a tompi after it included) that ends just before
// `end`; -1 when no letter ends there.
Position LetterEndingAt(std::u16string_view text, Position end)
{
    Position at = end - 1;
    if (At(text, at) == kTompi)
        --at;
    return IsLetter(At(text, at)) ? at : -1;
}

// A misordered vowel sign at `vowel`: the span it belongs to and, when it can
// be put right, where the vowel sign goes.
struct Misordered {
    Position start = -1;   // -1: the vowel sign is in order
    Position moveTo = -1;  // -1: it cannot be put right
};

Misordered AtVowelSign(std::u16string_view text, Position vowel)
{
    if (!IsVowelSign(At(text, vowel)))
        return {};
    const char16_t before = At(text, vowel - 1);
    if (IsConsonantSign(before)) {
        const Position letter = LetterEndingAt(text, vowel - 1);
        return {letter >= 0 ? letter : vowel - 1, letter >= 0 ? vowel - 1 : -1};
    }
    if (!IsKiller(before))
        return {};
    // C0 [tompi] C [tompi] killer V: V belongs to C0 and goes before C.
    const Position closing = LetterEndingAt(text, vowel - 1);
    if (closing < 0)
        return {vowel - 1, -1};
    const Position own = LetterEndingAt(text, closing);
    if (own < 0)
        return {closing, -1};
    return {own, closing};
}
} // namespace

std::vector<SignOrderSpan> MisorderedSigns(std::u16string_view text)
{
    std::vector<SignOrderSpan> spans;
    for (Position i = 0; i < Position(text.size()); ++i) {
        const Misordered found = AtVowelSign(text, i);
        if (found.start >= 0)
            spans.push_back({std::size_t(found.start), std::size_t(i + 1 - found.start)});
    }
    return spans;
}

std::u16string InStoredOrder(std::u16string_view text)
{
    std::u16string stored(text);
    for (Position i = 0; i < Position(stored.size()); ++i) {
        const Misordered found = AtVowelSign(stored, i);
        if (found.moveTo < 0)
            continue;
        const char16_t vowel = stored[std::size_t(i)];
        stored.erase(std::size_t(i), 1);
        stored.insert(std::size_t(found.moveTo), 1, vowel);
    }
    return stored;
}
