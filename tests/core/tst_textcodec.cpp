// The text-file codec without any file or window: which bytes are text, what
// text and format they give, where and why bad bytes are refused, and the
// bytes a text and format give back.

#include "core/document/textcodec.h"
#include "check.h"

#include <vector>

using Encoding = TextFileFormat::Encoding;
using LineBreak = TextFileFormat::LineBreak;
using Kind = TextDecodeError::Kind;

namespace {

// Bytes from a literal that may hold NULs.
template <std::size_t N>
std::string Bytes(const char (&literal)[N])
{
    // The explicit length keeps NULs inside the literal; without it the UTF-16 rows would end at
    // their first zero byte. Literals below are split after a hex escape where a letter such as a
    // or b follows, since the escape would take it as another digit.
    return std::string(literal, N - 1);
}

// The expected text has CR LF for each break whatever the file used; the file's own kind is kept
// apart in lineBreak.
struct Decoded {
    const char* name;
    std::string bytes;
    std::u16string text;
    Encoding encoding;
    bool mark;
    LineBreak lineBreak;
};

void DecodesTextAndFormat()
{
    // The first break decides the format, and LF stands where there is none. In a, CR, CR, LF, b
    // the first CR is a break by itself and the next two bytes are one more, so the text has two
    // breaks and the format is CR. Only one mark is taken off: a second one stays in the text as
    // U+FEFF.
    const std::vector<Decoded> cases = {
        {"empty", "", u"", Encoding::Utf8, false, LineBreak::LF},
        {"UTF-8, LF", Bytes("a\nb\n"), u"a\r\nb\r\n", Encoding::Utf8, false, LineBreak::LF},
        {"UTF-8 with mark, CR LF", Bytes("\xEF\xBB\xBF" "a\r\nb"), u"a\r\nb", Encoding::Utf8, true, LineBreak::CRLF},
        {"UTF-8, CR", Bytes("a\rb\r"), u"a\r\nb\r\n", Encoding::Utf8, false, LineBreak::CR},
        {"CR at the very end", Bytes("a\r"), u"a\r\n", Encoding::Utf8, false, LineBreak::CR},
        {"CR before CR LF", Bytes("a\r\r\nb"), u"a\r\n\r\nb", Encoding::Utf8, false, LineBreak::CR},
        {"LF CR is two breaks", Bytes("a\n\rb"), u"a\r\n\r\nb", Encoding::Utf8, false, LineBreak::LF},
        {"mixed breaks, CR LF first", Bytes("a\r\nb\nc\rd"), u"a\r\nb\r\nc\r\nd", Encoding::Utf8, false,
         LineBreak::CRLF},
        {"UTF-8 mark alone", Bytes("\xEF\xBB\xBF"), u"", Encoding::Utf8, true, LineBreak::LF},
        {"UTF-8 mark twice", Bytes("\xEF\xBB\xBF\xEF\xBB\xBFx"), u"\uFEFFx", Encoding::Utf8, true, LineBreak::LF},
        {"UTF-8, Batak and beyond U+FFFF",
         Bytes("\xE1\xAF\x98\xF0\x90\x80\x80\n\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\xC3\xA9"),
         u"\u1BD8\U00010000\r\n\U0001F600\U0010FFFF\u00E9", Encoding::Utf8, false, LineBreak::LF},
        {"UTF-16 LE, CR LF", Bytes("\xFF\xFE" "a\0\r\0\n\0b\0"), u"a\r\nb", Encoding::Utf16LE, true,
         LineBreak::CRLF},
        {"UTF-16 BE, LF", Bytes("\xFE\xFF" "\0a\0\n\0b"), u"a\r\nb", Encoding::Utf16BE, true, LineBreak::LF},
        {"UTF-16 LE, CR", Bytes("\xFF\xFE" "a\0\r\0"), u"a\r\n", Encoding::Utf16LE, true, LineBreak::CR},
        {"UTF-16 mark alone", Bytes("\xFE\xFF"), u"", Encoding::Utf16BE, true, LineBreak::LF},
        {"UTF-16 BE, pair", Bytes("\xFE\xFF\x1B\xD8\xD8\x3D\xDE\x00"), u"\u1BD8\U0001F600", Encoding::Utf16BE, true,
         LineBreak::LF},
    };
    for (const Decoded& row : cases) {
        check::Case c(row.name);
        const DecodedText decoded = DecodeTextFile(row.bytes);
        CHECK(!decoded.error);
        CHECK_EQ(decoded.text, row.text);
        CHECK_EQ(decoded.format.encoding, row.encoding);
        CHECK_EQ(decoded.format.byteOrderMark, row.mark);
        CHECK_EQ(decoded.format.lineBreak, row.lineBreak);
    }
}

// The error holds a kind, a byte offset and a value. The value is the byte or code unit at fault
// for never-used bytes and unpaired surrogates; rows that leave it out expect its default.
struct Refused {
    const char* name;
    std::string bytes;
    TextDecodeError error;
};

// The offset is that of the sequence's first byte, not of the byte where it goes wrong: E1 AF
// followed by a letter is reported at 0, and a four-byte sequence cut short after abc at 3.
void RefusesBadBytesSayingWhereAndWhy()
{
    // Offset 9 after a mark and two Batak letters is three times three bytes; offset 8 for the
    // UTF-16 NUL is the mark, a, CR and LF at two bytes each. A NUL does not always mean UTF-16:
    // one among four bytes is reported as Nul, but four among ten, each after a Latin letter, as
    // UTF-16 without a mark.
    const std::vector<Refused> cases = {
        {"continuation byte alone", Bytes("ab\x80"), {Kind::Utf8ContinuationWithoutLead, 2}},
        {"overlong, two bytes", Bytes("a\xC0\x80"), {Kind::Utf8Overlong, 1}},
        {"overlong, three bytes", Bytes("ab\xE0\x9F\xBF"), {Kind::Utf8Overlong, 2}},
        {"overlong, four bytes", Bytes("\xF0\x8F\xBF\xBF"), {Kind::Utf8Overlong, 0}},
        {"encoded surrogate", Bytes("xyz\xED\xA0\x80"), {Kind::Utf8Surrogate, 3}},
        {"above U+10FFFF after F4", Bytes("x\xF4\x90\x80\x80"), {Kind::Utf8AboveUnicode, 1}},
        {"above U+10FFFF, lead F5", Bytes("x\xF5\x80\x80\x80"), {Kind::Utf8AboveUnicode, 1}},
        {"byte FF", Bytes("x\xFF"), {Kind::Utf8ByteNeverUsed, 1, 0xFF}},
        {"byte F8", Bytes("\xF8"), {Kind::Utf8ByteNeverUsed, 0, 0xF8}},
        {"cut short at the end", Bytes("abc\xF0\x9F\x98"), {Kind::Utf8CutShort, 3}},
        {"sequence interrupted", Bytes("\xE1\xAF" "a\n"), {Kind::Utf8Incomplete, 0}},
        // Offsets count the file's bytes: the mark, each byte of a
        // sequence, and both bytes of a CR LF (the text has other lengths).
        {"offset after a mark and Batak", Bytes("\xEF\xBB\xBF\xE1\xAF\x82\xE1\xAF\x82\xC1\xBF"),
         {Kind::Utf8Overlong, 9}},
        {"offset after CR LF", Bytes("a\r\nb\r\n\xFF"), {Kind::Utf8ByteNeverUsed, 6, 0xFF}},
        {"offset after LF", Bytes("a\nb\n\xFF"), {Kind::Utf8ByteNeverUsed, 4, 0xFF}},
        {"NUL in UTF-8", Bytes("ab\0c"), {Kind::Nul, 2}},
        {"NUL before bad UTF-8", Bytes("a\0\xFF"), {Kind::Nul, 1}},
        {"NUL in UTF-16 LE", Bytes("\xFF\xFE" "a\0\0\0"), {Kind::Nul, 4}},
        {"NUL in UTF-16 LE after CR LF", Bytes("\xFF\xFE" "a\0\r\0\n\0\0\0"), {Kind::Nul, 8}},
        {"UTF-16: odd length", Bytes("\xFF\xFE" "a\0b"), {Kind::Utf16OddLength, 4}},
        {"UTF-16: high surrogate at the end", Bytes("\xFF\xFE" "a\0\x3D\xD8"),
         {Kind::Utf16UnpairedSurrogate, 4, 0xD83D}},
        {"UTF-16: high surrogate before a letter", Bytes("\xFE\xFF\xD8\x3D\0a"),
         {Kind::Utf16UnpairedSurrogate, 2, 0xD83D}},
        {"UTF-16: low surrogate alone", Bytes("\xFE\xFF\0a\xDE\x00\0b"), {Kind::Utf16UnpairedSurrogate, 4, 0xDE00}},
        // UTF-16 without a mark cannot be told apart from other text for
        // sure; Latin in it has a NUL in every other byte.
        {"UTF-16 LE without mark", Bytes("a\0b\0\r\0\n\0c\0"), {Kind::Utf16WithoutMark, 0}},
        {"UTF-16 BE without mark", Bytes("\0a\0b\0c\0d"), {Kind::Utf16WithoutMark, 0}},
        {"UTF-16 LE without mark, one Batak letter", Bytes("t\0e\0k\0s\0\xC2\x1B"), {Kind::Utf16WithoutMark, 0}},
    };
    for (const Refused& row : cases) {
        check::Case c(row.name);
        const DecodedText decoded = DecodeTextFile(row.bytes);
        CHECK(decoded.error.has_value());
        // The error must not be read when there is none, so the rest of this row is skipped.
        if (!decoded.error)
            continue;
        CHECK_EQ(decoded.error->kind, row.error.kind);
        CHECK_EQ(decoded.error->byteOffset, row.error.byteOffset);
        CHECK_EQ(decoded.error->value, row.error.value);
        // Text decoded before the bad byte is not handed out.
        CHECK(decoded.text.empty());
    }
}

// Each byte stands for one character, so bytes that are bad UTF-8 still decode. The format says
// UTF-8 without a mark, so encoding with it writes the text as UTF-8 and not in Windows-1252
// again.
void DecodesWindows1252()
{
    struct Row {
        const char* name;
        std::string bytes;
        std::u16string text;
        LineBreak lineBreak;
    };
    // The five bytes Windows-1252 leaves unassigned become the control characters of the same
    // number rather than an error, while 80 becomes U+20AC and 93 becomes U+201C.
    const std::vector<Row> cases = {
        {"Latin-1 range", Bytes("caf\xE9 \xFF"), u"caf\u00E9 \u00FF", LineBreak::LF},
        {"what Windows puts at 80..9F", Bytes("\x80\x93ok\x94\x9F\x8A"), u"\u20AC\u201Cok\u201D\u0178\u0160",
         LineBreak::LF},
        {"unassigned bytes", Bytes("\x81\x8D\x8F\x90\x9D"), u"\u0081\u008D\u008F\u0090\u009D", LineBreak::LF},
        {"breaks", Bytes("a\r\nb\nc"), u"a\r\nb\r\nc", LineBreak::CRLF},
    };
    for (const Row& row : cases) {
        check::Case c(row.name);
        const DecodedText decoded = DecodeWindows1252(row.bytes);
        CHECK(!decoded.error);
        CHECK_EQ(decoded.text, row.text);
        CHECK_EQ(decoded.format.encoding, Encoding::Utf8);
        CHECK_EQ(decoded.format.byteOrderMark, false);
        CHECK_EQ(decoded.format.lineBreak, row.lineBreak);
    }
    check::Case c("NUL");
    const DecodedText nul = DecodeWindows1252(Bytes("ab\r\n\0"));
    // CR and LF count as two bytes in the offset. The NUL at 4 is the one written in the literal;
    // Bytes drops only the closing one.
    CHECK(nul.error == (TextDecodeError{Kind::Nul, 4}));
}

// Only CR LF pairs are turned into the format's break; a lone CR or LF goes out as it is.
void EncodesInTheFormat()
{
    struct Row {
        const char* name;
        std::u16string text;
        TextFileFormat format;
        std::string bytes;
        // False where writing loses something: a lone CR or LF reads back as CR LF, and half a
        // pair as U+FFFD.
        bool readsBack = true; // as the same text
    };
    // The halves are built from numbers because a universal character name may not name a
    // surrogate. Joined as low + high they stand the wrong way round and form no pair.
    const std::u16string high(1, char16_t(0xD83D));
    const std::u16string low(1, char16_t(0xDE00));
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give the high half D83D and its
    // lower ten, 0x200, the low half DE00. In UTF-16 LE that is 3D D8 00 DE, and in UTF-8 the four
    // bytes F0 9F 98 80.
    const std::vector<Row> cases = {
        {"UTF-8, LF", u"a\r\nb\r\n", {Encoding::Utf8, false, LineBreak::LF}, Bytes("a\nb\n")},
        {"UTF-8 with mark, CR LF", u"a\r\nb", {Encoding::Utf8, true, LineBreak::CRLF}, Bytes("\xEF\xBB\xBF" "a\r\nb")},
        {"UTF-8, CR", u"a\r\nb", {Encoding::Utf8, false, LineBreak::CR}, Bytes("a\rb")},
        {"lone CR and LF stay", u"a\rb\nc\r\n", {Encoding::Utf8, false, LineBreak::LF}, Bytes("a\rb\nc\n"), false},
        {"UTF-8 beyond U+FFFF", u"\u1BC2\U0001F600", {Encoding::Utf8, false, LineBreak::LF},
         Bytes("\xE1\xAF\x82\xF0\x9F\x98\x80")},
        {"UTF-16 LE", u"a\r\n\u1BC2", {Encoding::Utf16LE, true, LineBreak::CRLF},
         Bytes("\xFF\xFE" "a\0\r\0\n\0\xC2\x1B")},
        {"UTF-16 BE, LF, pair", u"a\r\n\U0001F600", {Encoding::Utf16BE, true, LineBreak::LF},
         Bytes("\xFE\xFF\0a\0\n\xD8\x3D\xDE\x00")},
        // A pair's low half is told from half a pair by the unit before it,
        // which the first unit of the text does not have.
        {"UTF-16 LE, pair at the start", u"\U0001F600x", {Encoding::Utf16LE, true, LineBreak::LF},
         Bytes("\xFF\xFE\x3D\xD8\x00\xDE" "x\0")},
        {"UTF-16 LE, pair in the middle", u"a\U0001F600b", {Encoding::Utf16LE, true, LineBreak::LF},
         Bytes("\xFF\xFE" "a\0\x3D\xD8\x00\xDE" "b\0")},
        {"UTF-16 LE, pair at the end", u"x\U0001F600", {Encoding::Utf16LE, true, LineBreak::LF},
         Bytes("\xFF\xFE" "x\0\x3D\xD8\x00\xDE")},
        {"UTF-16 BE, pair at the start", u"\U0001F600x", {Encoding::Utf16BE, true, LineBreak::LF},
         Bytes("\xFE\xFF\xD8\x3D\xDE\x00\0x")},
        {"UTF-16 BE, two pairs in the middle", u"a\U0001F600\U0010FFFFb", {Encoding::Utf16BE, true, LineBreak::LF},
         Bytes("\xFE\xFF\0a\xD8\x3D\xDE\x00\xDB\xFF\xDF\xFF\0b")},
        // Half a pair has no form in either: it is written as U+FFFD.
        {"UTF-8, halves the wrong way round", low + high, {Encoding::Utf8, false, LineBreak::LF},
         Bytes("\xEF\xBF\xBD\xEF\xBF\xBD"), false},
        {"UTF-16 LE, halves the wrong way round", u"a" + low + high, {Encoding::Utf16LE, true, LineBreak::LF},
         Bytes("\xFF\xFE" "a\0\xFD\xFF\xFD\xFF"), false},
        // UTF-16 always gets its mark: without one it could not be read back.
        {"UTF-16 without mark asked", u"a", {Encoding::Utf16LE, false, LineBreak::LF}, Bytes("\xFF\xFE" "a\0")},
    };
    for (const Row& row : cases) {
        check::Case c(row.name);
        CHECK_EQ(EncodeTextFile(row.text, row.format), row.bytes);
        // What is written reads back as the same text and format (lone
        // breaks come back as CR LF).
        if (row.readsBack) {
            const DecodedText back = DecodeTextFile(row.bytes);
            CHECK(!back.error);
            CHECK_EQ(back.text, row.text);
            // The mark is not compared: the row that asks for UTF-16 without one would read back
            // with one.
            CHECK_EQ(back.format.encoding, row.format.encoding);
        }
    }
}

// Lines and columns count from 1, and the first unpaired half is the one reported.
void FindsUnpairedSurrogatesByLineAndColumn()
{
    struct Row {
        const char* name;
        std::u16string text;
        std::optional<UnpairedSurrogate> found;
    };
    const std::u16string high(1, char16_t(0xD83D));
    const std::u16string low(1, char16_t(0xDE00));
    const std::vector<Row> cases = {
        {"none", u"a\r\n\U0001F600b", std::nullopt},
        {"high at the start", high + u"a", UnpairedSurrogate{0xD83D, 1, 1}},
        {"low at the end", u"ab" + low, UnpairedSurrogate{0xDE00, 1, 3}},
        // A CR LF is one line break, ending the line: the column starts again.
        {"after CR LF", u"ab\r\ncd" + high, UnpairedSurrogate{0xD83D, 2, 3}},
        {"after two CR LF", u"a\r\n\r\n" + low, UnpairedSurrogate{0xDE00, 3, 1}},
        {"after lone CR and lone LF", u"a\rb\n" + high, UnpairedSurrogate{0xD83D, 3, 1}},
        {"a pair counts one column", u"\U0001F600x" + high, UnpairedSurrogate{0xD83D, 1, 3}},
        {"two highs, the first unpaired", high + high + low, UnpairedSurrogate{0xD83D, 1, 1}},
    };
    for (const Row& row : cases) {
        check::Case c(row.name);
        // Both sides are optional, so a result of nothing matches only a row that expects nothing.
        CHECK(FindUnpairedSurrogate(row.text) == row.found);
    }
}

} // namespace

int main()
{
    DecodesTextAndFormat();
    RefusesBadBytesSayingWhereAndWhy();
    DecodesWindows1252();
    EncodesInTheFormat();
    FindsUnpairedSurrogatesByLineAndColumn();
    return check::Result();
}
