// Batak signs typed in visual order: which sequences are marked and how the
// fixer puts them in the stored order, text needing no change untouched.
// Standard C++ alone, so that it runs under Wine too.

#include "check.h"
#include "core/script/signorder.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {
using Spans = std::vector<std::pair<std::size_t, std::size_t>>; // start, length

// "3+4 8+3", for readable failure messages.
std::string Spelled(const Spans& spans)
{
    std::string text;
    for (const auto& [start, length] : spans)
        text += (text.empty() ? "" : " ") + std::to_string(start) + '+' + std::to_string(length);
    return text;
}

Spans Misordered(std::u16string_view text)
{
    Spans found;
    for (const SignOrderSpan& span : MisorderedSigns(text))
        found.emplace_back(span.start, span.length);
    return found;
}

void FixedAndMarked()
{
    struct Row {
        const char* name;
        std::u16string visual;
        std::u16string stored;
        Spans marked;
    };
    const Row rows[] = {
        // TA PA pangolat I: "tip" as it looks.
        {"tip", u"\u1BD6\u1BC7\u1BF2\u1BEA", u"\u1BD6\u1BEA\u1BC7\u1BF2", {{0, 4}}},
        {"with panongonan", u"\u1BC2\u1BD4\u1BF3\u1BEB", u"\u1BC2\u1BEB\u1BD4\u1BF3", {{0, 4}}},
        {"tompi on both letters", u"\u1BC4\u1BE6\u1BC4\u1BE6\u1BF2\u1BEE", u"\u1BC4\u1BE6\u1BEE\u1BC4\u1BE6\u1BF2",
         {{0, 6}}},
        // BA NG I: the sign NG before the vowel sign of its syllable.
        {"NG before I", u"\u1BC5\u1BF0\u1BEA", u"\u1BC5\u1BEA\u1BF0", {{0, 3}}},
        {"H before E", u"\u1BC7\u1BF1\u1BE7", u"\u1BC7\u1BE7\u1BF1", {{0, 3}}},
        {"in a sentence", u"ok \u1BD6\u1BC7\u1BF2\u1BEA \u1BC5\u1BF0\u1BEA.",
         u"ok \u1BD6\u1BEA\u1BC7\u1BF2 \u1BC5\u1BEA\u1BF0.", {{3, 4}, {8, 3}}},
        {"over a line break", u"\u1BD6\u1BC7\u1BF2\u1BEA\r\n\u1BC5\u1BF0\u1BEA",
         u"\u1BD6\u1BEA\u1BC7\u1BF2\r\n\u1BC5\u1BEA\u1BF0", {{0, 4}, {6, 3}}},
        // Marked, but with no letter of its own to go to: left as it is.
        {"vowel sign after a lone killer", u"\u1BF2\u1BEA", u"\u1BF2\u1BEA", {{0, 2}}},
        {"no letter before the closing one", u" \u1BC7\u1BF2\u1BEA", u" \u1BC7\u1BF2\u1BEA", {{1, 3}}},
        {"the letter has a vowel already", u"\u1BD6\u1BEC\u1BC7\u1BF2\u1BEA", u"\u1BD6\u1BEC\u1BC7\u1BF2\u1BEA",
         {{2, 3}}},
        // Already in stored order: nothing marked, nothing changed.
        {"stored tip", u"\u1BD6\u1BEA\u1BC7\u1BF2", u"\u1BD6\u1BEA\u1BC7\u1BF2", {}},
        {"stored NG", u"\u1BC5\u1BEA\u1BF0", u"\u1BC5\u1BEA\u1BF0", {}},
        {"horas", u"\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2", u"\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2", {}},
        {"composed syllables", u"\u1C13\u1BF0\u1BF4", u"\u1C13\u1BF0\u1BF4", {}},
        {"Latin and empty lines", u"abc\r\n\r\n\uFFFD", u"abc\r\n\r\n\uFFFD", {}},
        {"empty", u"", u"", {}},
    };
    for (const Row& row : rows) {
        check::Case name(row.name);
        CHECK_EQ(InStoredOrder(row.visual), row.stored);
        CHECK_EQ(Spelled(Misordered(row.visual)), Spelled(row.marked));
        // What was put right is marked no more, and stays as it is.
        CHECK_EQ(InStoredOrder(row.stored), row.stored);
        if (row.stored != row.visual)
            CHECK(Misordered(row.stored).size() < Misordered(row.visual).size());
    }
}

// A text that needs no change comes back as the same code units, however
// long; the fixer only ever moves signs, never adds or drops one.
void OnlyMovesSigns()
{
    std::u16string text;
    for (int i = 0; i < 2000; ++i)
        text += char16_t(0x1BC0 + (i * 7919) % 0x40);
    std::u16string sortedFixed = InStoredOrder(text);
    std::u16string sortedText = text;
    std::sort(sortedFixed.begin(), sortedFixed.end());
    std::sort(sortedText.begin(), sortedText.end());
    CHECK_EQ(sortedFixed, sortedText);
    const std::u16string stored = InStoredOrder(text);
    CHECK_EQ(InStoredOrder(stored), stored);
}
} // namespace

int main()
{
    FixedAndMarked();
    OnlyMovesSigns();
    return check::Result();
}
