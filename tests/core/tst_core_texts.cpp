// What the whole core shares of text: the UTF-8 decoder's code point, length
// or fault at an offset, the encoder both ways with half a surrogate pair and
// malformed bytes, and numbers in hexadecimal.

#include "core/texts/hex.h"
#include "core/texts/utf8.h"
#include "check.h"

#include <string>
#include <vector>

namespace {

// One row: the bytes, the offset to read at, and the full answer. Where a fault is expected, code
// and length are 0, so a caller that steps on by the length must look at the fault first or it
// would stand still.
struct Sequence {
    const char* name;
    std::string bytes;
    std::size_t at;
    char32_t code;
    std::size_t length;
    Utf8Fault fault;
};

void DecodesOneSequenceOrSaysWhy()
{
    using enum Utf8Fault;
    // Worked through, E1 AF 82 carries the bits 1, 2F and 02, which is 0x1000 + 0xBC0 + 2 =
    // 0x1BC2. C0 AF would carry only 0x2F, which fits in one byte, hence overlong. E0 80 is also
    // overlong and not cut short, because its second byte already settles the matter before the
    // missing third is looked for.
    const std::vector<Sequence> cases = {
        {"ASCII", "a", 0, U'a', 1, None},
        {"NUL is a character", std::string(1, '\0'), 0, 0, 1, None},
        {"two bytes", "\xC2\x80", 0, 0x80, 2, None},
        {"three bytes, Batak", "\xE1\xAF\x82", 0, 0x1BC2, 3, None},
        {"four bytes", "\xF0\x9F\x98\x80", 0, 0x1F600, 4, None},
        {"the last code point", "\xF4\x8F\xBF\xBF", 0, 0x10FFFF, 4, None},
        {"at an offset", "ab\xC3\xA9", 2, 0xE9, 2, None},
        {"continuation without lead", "\x80", 0, 0, 0, ContinuationWithoutLead},
        {"C0 is overlong", "\xC0\xAF", 0, 0, 0, Overlong},
        {"E0 with a low second byte", "\xE0\x80\xAF", 0, 0, 0, Overlong},
        {"F0 with a low second byte", "\xF0\x8F\xBF\xBF", 0, 0, 0, Overlong},
        {"surrogate", "\xED\xA0\x80", 0, 0, 0, Surrogate},
        {"F4 past U+10FFFF", "\xF4\x90\x80\x80", 0, 0, 0, AboveUnicode},
        {"F5 lead", "\xF5\x80\x80\x80", 0, 0, 0, AboveUnicode},
        {"F8 never used", "\xF8", 0, 0, 0, ByteNeverUsed},
        {"FF never used", "\xFF", 0, 0, 0, ByteNeverUsed},
        {"cut short", "\xE1\xAF", 0, 0, 0, CutShort},
        {"a non-continuation inside", "\xE1\x41\x82", 0, 0, 0, Incomplete},
        // The bytes are read in turn: a bad byte before the end is no cut.
        {"bad byte before the end", "\xF0\x9F\x41", 0, 0, 0, Incomplete},
        {"second byte read before the third", "\xE0\x80", 0, 0, 0, Overlong},
    };
    for (const Sequence& c : cases) {
        // Names the row for the checks below it, which carry no name of their own, so it has to
        // live until the end of the turn.
        check::Case row(c.name);
        const Utf8Sequence got = Utf8SequenceAt(c.bytes, c.at);
        CHECK_EQ(got.fault, c.fault);
        CHECK_EQ(got.length, c.length);
        CHECK_EQ(std::uint32_t(got.code), std::uint32_t(c.code));
    }
}

// Takes whole texts both ways, then the append functions at the edges of each length. Malformed
// input gives U+FFFD in its place and does not end the conversion.
void EncodesAndDecodesWholeTexts()
{
    // Every length of UTF-8, a pair, and half a pair as U+FFFD.
    CHECK_EQ(Utf8Of(u"a\u00E9\u1BC2\U0001F600"), std::string("a\xC3\xA9\xE1\xAF\x82\xF0\x9F\x98\x80"));
    CHECK_EQ(Utf8Of(std::u16string{char16_t(0xDC00), u'a', char16_t(0xD800)}),
             std::string("\xEF\xBF\xBD" "a\xEF\xBF\xBD"));
    CHECK_EQ(Utf16Of("a\xC3\xA9\xE1\xAF\x82\xF0\x9F\x98\x80"), std::u16string(u"a\u00E9\u1BC2\U0001F600"));
    // One U+FFFD for each byte that starts no sequence.
    CHECK_EQ(Utf16Of("\xE1\xAF" "a\xF0\x9F\x98"), std::u16string(u"\uFFFD\uFFFDa\uFFFD\uFFFD\uFFFD"));
    // The kept string takes the new text whole, shorter or longer.
    std::string kept = "a long text kept from before";
    AssignUtf8(kept, u"\u1BC2");
    CHECK_EQ(kept, std::string("\xE1\xAF\x82"));
    // An empty text must empty the string too; nothing of the earlier bytes may remain.
    AssignUtf8(kept, u"");
    CHECK_EQ(kept, std::string());
    std::u16string appended;
    // Both calls add to the same string: U+1BC2 as one unit and U+10000 as the pair D800 DC00,
    // three units in all.
    AppendUtf16(appended, 0x1BC2);
    AppendUtf16(appended, 0x10000);
    CHECK_EQ(appended, std::u16string(u"\u1BC2\U00010000"));
    std::string bytes;
    // The first and last code points around each change of length: 7F takes one byte, 80 and 7FF
    // two, 800 and FFFF three, 10000 and 10FFFF four.
    for (const char32_t code : {char32_t(0x7F), char32_t(0x80), char32_t(0x7FF), char32_t(0x800), char32_t(0xFFFF),
                                char32_t(0x10000), char32_t(0x10FFFF)}) {
        // AppendUtf8 adds to what is there, so without this the size would include the code points
        // before.
        bytes.clear();
        AppendUtf8(bytes, code);
        CHECK_EQ(bytes.size(), Utf8Length(code));
        // Reading the bytes back ties encoder, length and decoder together: the same code point
        // must return and use up every byte.
        const Utf8Sequence back = Utf8SequenceAt(bytes, 0);
        CHECK_EQ(std::uint32_t(back.code), std::uint32_t(code));
        CHECK_EQ(back.length, bytes.size());
    }
}

void WritesHexadecimal()
{
    struct Row {
        std::uint32_t value;
        // The least number of digits, not a fixed width: 0x3C with 4 is filled up to "003C", while
        // 0x12345 with 4 keeps all five. Zero with 1 still gives "0".
        int digits;
        HexLetters letters;
        const char* expected;
    };
    const Row rows[] = {
        {0, 1, HexLetters::Upper, "0"},
        {0x1BF7, 1, HexLetters::Upper, "1BF7"},
        {0x3C, 1, HexLetters::Upper, "3C"},
        {0xA, 2, HexLetters::Upper, "0A"},
        {0x3C, 4, HexLetters::Upper, "003C"},
        {0x12345, 4, HexLetters::Upper, "12345"},
        {0xAB, 2, HexLetters::Lower, "ab"},
        {0xFFFFFFFF, 1, HexLetters::Upper, "FFFFFFFF"},
        {0x10FFFF, 8, HexLetters::Lower, "0010ffff"},
    };
    for (const Row& row : rows) {
        check::Case name(row.expected);
        // The "x" shows that the digits are added after what the string already holds.
        std::string narrow = "x";
        AppendHex(narrow, row.value, row.digits, row.letters);
        CHECK_EQ(narrow, "x" + std::string(row.expected));
        std::u16string wide;
        AppendHex(wide, row.value, row.digits, row.letters);
        // The wide string began empty, so the "x" is skipped before the two are compared digit by
        // digit.
        CHECK_EQ(wide, std::u16string(narrow.begin() + 1, narrow.end()));
    }
    // Without a number of digits no zeros are put in front, and the letters are capitals.
    CHECK_EQ(Hex(0x1BF7), std::u16string(u"1BF7"));
    CHECK_EQ(Hex(0xFF, 2), std::u16string(u"FF"));
    CHECK_EQ(Hex(0xD800, 4), std::u16string(u"D800"));
}

} // namespace

int main()
{
    DecodesOneSequenceOrSaysWhy();
    EncodesAndDecodesWholeTexts();
    WritesHexadecimal();
    return check::Result();
}
