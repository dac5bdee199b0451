// The recovery copy's format without any file, lock or window: what the
// writer writes, that the reader takes back every copy the writer writes, and
// that it refuses a damaged, cut short, too large or foreign copy before
// trusting anything in it.

#include "core/document/recoverycopy.h"
#include "check.h"

#include <vector>

using Encoding = TextFileFormat::Encoding;
using LineBreak = TextFileFormat::LineBreak;
using namespace std::chrono;

namespace {

// 2026-12-15T23:05:25.123Z
const RecoveryTime kWritten = sys_days(year(2026) / 12 / 15) + hours(23) + minutes(5) + seconds(25) + milliseconds(123);

// The format differs from a default one in all three fields, so a reader that ignored those
// heading lines would be noticed. Later tests find the fixed time by its spelling in the bytes.
RecoveryCopyData Copy(std::u16string text, std::u16string path = u"/home/someone/teks.txt")
{
    return {std::move(text), std::move(path), TextFileFormat{Encoding::Utf16BE, true, LineBreak::CRLF}, kWritten};
}

std::string BytesOf(const RecoveryCopyData& copy, const RecoveryLimits& limits = {})
{
    RecoveryWriting writing = RecoveryCopyBytes(copy, limits);
    CHECK(!writing.error);
    return writing.bytes;
}

void WritesTheHeadingAndTheCodeUnits()
{
    check::Case c("heading");
    // Four code units, a, CR, LF and U+1BC2, give the line units 4. The path is percent-encoded
    // from its UTF-8 bytes: the slash becomes %2F, the blank %20 and U+00E9 the two bytes %C3%A9,
    // while letters and the dot stay.
    const std::string bytes = BytesOf(Copy(u"a\r\n\u1BC2", u"/tmp/a b/\u00E9.txt"));
    const std::string heading = "Mirong recovery copy 1\n"
                                "path %2Ftmp%2Fa%20b%2F%C3%A9.txt\n"
                                "encoding utf-16be\n"
                                "mark 1\n"
                                "breaks crlf\n"
                                "written 2026-12-15T23:05:25.123Z\n"
                                "units 4\n"
                                "md5 3047bded49f02909de44df6c1762ca2d\n"
                                "\n";
    // The length 8 is given because the literal holds NULs. Each unit is stored low byte first, so
    // U+1BC2 becomes C2 1B, although the heading says utf-16be: that line names the format of the
    // text file, not of the units in the copy.
    CHECK_EQ(bytes, heading + std::string("a\0\r\0\n\0\xC2\x1B", 8));

    check::Case empty("empty text");
    RecoveryCopyData nothing = Copy(u"", u"");
    // A default format is spelled utf-8, mark 0 and breaks lf. An empty path still keeps the blank
    // after its key, and an empty text leaves nothing after the blank line; the checksum is then
    // the MD5 of no bytes.
    nothing.format = {};
    CHECK_EQ(BytesOf(nothing), std::string("Mirong recovery copy 1\npath \nencoding utf-8\nmark 0\nbreaks lf\n"
                                           "written 2026-12-15T23:05:25.123Z\nunits 0\n"
                                           "md5 d41d8cd98f00b204e9800998ecf8427e\n\n"));
}

void ReadsBackWhatItWrites()
{
    struct Row {
        const char* name;
        RecoveryCopyData copy;
    };
    // The half pair must come back unchanged, since units are stored as they are and not
    // converted. In the path a line break must not end the heading line, and a literal %41 must
    // not come back as A, so the percent sign itself has to be encoded.
    std::vector<Row> cases = {
        {"Batak with CR LF", Copy(u"\u1BC0\u1BF2\r\n\u1BC2")},
        {"new text, no path", Copy(u"x", u"")},
        {"half a surrogate pair", Copy(std::u16string{u'a', char16_t(0xD83D), u'b'})},
        {"path with line breaks and percent", Copy(u"t", u"/tmp/a\nb%41\u1BC0\U0001F600")},
        {"empty", Copy(u"")},
    };
    RecoveryCopyData utf8 = Copy(u"x");
    utf8.format = {Encoding::Utf8, false, LineBreak::CR};
    cases.push_back({"UTF-8, CR", utf8});
    RecoveryCopyData before1970 = Copy(u"x");
    // A time before 1970 is a negative count, where rounding toward zero would give the wrong
    // second: 20:17:00.007 must come back as 7 milliseconds after the full minute.
    before1970.written = sys_days(year(1969) / 7 / 20) + hours(20) + minutes(17) + milliseconds(7);
    cases.push_back({"written before 1970", before1970});
    for (const Row& row : cases) {
        check::Case c(row.name);
        const RecoveryReading back = ReadRecoveryCopy(BytesOf(row.copy));
        CHECK(!back.error);
        CHECK_EQ(back.copy.text, row.copy.text);
        CHECK_EQ(back.copy.path, row.copy.path);
        CHECK_EQ(back.copy.format.encoding, row.copy.format.encoding);
        CHECK_EQ(back.copy.format.byteOrderMark, row.copy.format.byteOrderMark);
        CHECK_EQ(back.copy.format.lineBreak, row.copy.format.lineBreak);
        CHECK(back.copy.written == row.copy.written);
    }
}

// The bytes of a good copy with one change.
std::string Changed(std::string bytes, std::string_view from, std::string_view to)
{
    const std::size_t at = bytes.find(from);
    // Without this check a pattern that no longer occurs would leave the copy good, and the row
    // would test nothing.
    CHECK(at != std::string::npos);
    if (at != std::string::npos)
        bytes.replace(at, from.size(), to);
    return bytes;
}

void RefusesDamagedCopies()
{
    // The nine units of this text are what the rows below look for as units 9; a text of another
    // length needs those rows changed.
    const std::string good = BytesOf(Copy(u"lost text"));
    struct Row {
        const char* name;
        std::string bytes;
        RecoveryReadError error;
    };
    std::string changedUnit = good;
    // The byte two from the end is the low byte of the last unit, so t becomes X while the size
    // stays right and only the checksum can tell.
    changedUnit[changedUnit.size() - 2] = 'X';
    std::string swappedUnits = good;
    // Swaps the low bytes of the last two units; their high bytes are both zero, so text becomes
    // tetx. The same bytes in another order must still fail the checksum.
    std::swap(swappedUnits[swappedUnits.size() - 2], swappedUnits[swappedUnits.size() - 4]);
    // Each row also fixes which error is reported. A missing or unreadable units line is
    // WrongSize, but a number beyond 64 bits is TooLarge. A missing or malformed checksum line is
    // TextDamaged, not HeadingDamaged.
    const std::vector<Row> cases = {
        {"garbage", "\x7F" "ELF and so on", RecoveryReadError::NotACopy},
        {"nothing", "", RecoveryReadError::NotACopy},
        {"another version", Changed(good, "copy 1\n", "copy 2\n"), RecoveryReadError::NotACopy},
        {"heading never ends", good.substr(0, good.find("\n\n")), RecoveryReadError::NotACopy},
        {"magic alone", "Mirong recovery copy 1\n\n", RecoveryReadError::WrongSize},
        {"a heading line with no value", Changed(good, "\nmark 1\n", "\nmark\n"), RecoveryReadError::HeadingDamaged},
        {"a heading line starting with a space", Changed(good, "\nmark 1\n", "\n mark 1\n"),
         RecoveryReadError::HeadingDamaged},
        {"unknown encoding", Changed(good, "utf-16be", "utf-32be"), RecoveryReadError::HeadingDamaged},
        {"unknown breaks", Changed(good, "breaks crlf", "breaks nel"), RecoveryReadError::HeadingDamaged},
        {"mark neither 0 nor 1", Changed(good, "mark 1", "mark 2"), RecoveryReadError::HeadingDamaged},
        {"no such day", Changed(good, "2026-12-15", "2026-02-30"), RecoveryReadError::HeadingDamaged},
        {"no time", Changed(good, "written 2026-12-15T23:05:25.123Z", "written yesterday"),
         RecoveryReadError::HeadingDamaged},
        {"cut short by a byte", good.substr(0, good.size() - 1), RecoveryReadError::WrongSize},
        {"cut short by a unit", good.substr(0, good.size() - 2), RecoveryReadError::WrongSize},
        {"a byte too many", good + 'x', RecoveryReadError::WrongSize},
        {"units missing", Changed(good, "\nunits 9\n", "\nsize 9\n"), RecoveryReadError::WrongSize},
        {"units not a number", Changed(good, "\nunits 9\n", "\nunits nine\n"), RecoveryReadError::WrongSize},
        {"units negative", Changed(good, "\nunits 9\n", "\nunits -9\n"), RecoveryReadError::WrongSize},
        {"units beyond any number", Changed(good, "\nunits 9\n", "\nunits 99999999999999999999999999\n"),
         RecoveryReadError::TooLarge},
        // The checksum: a changed or moved unit, or a checksum changed.
        {"a changed code unit", changedUnit, RecoveryReadError::TextDamaged},
        {"two units swapped", swappedUnits, RecoveryReadError::TextDamaged},
        {"checksum of another text", Changed(good, "md5 ", "md5 0"), RecoveryReadError::TextDamaged},
        {"checksum in capitals", Changed(good, "md5 ", "md5 X"), RecoveryReadError::TextDamaged},
        {"checksum missing", Changed(good, "\nmd5 ", "\nmd6 "), RecoveryReadError::TextDamaged},
    };
    for (const Row& row : cases) {
        check::Case c(row.name);
        const RecoveryReading read = ReadRecoveryCopy(row.bytes);
        CHECK(read.error.has_value());
        if (read.error)
            CHECK_EQ(*read.error, row.error);
        CHECK(read.copy.text.empty());
    }
}

// The checksum alone tells a damaged text: a copy whose text was changed and
// its checksum not is refused, whatever else in it is right.
void ChecksumMustMatch()
{
    for (std::u16string text : {std::u16string(u"a"), std::u16string(u"\u1BC0\r\n\u1BC2"), std::u16string(300, u'x')}) {
        check::Case c("text of " + std::to_string(text.size()) + " units");
        const std::string good = BytesOf(Copy(text));
        // The first empty line ends the heading, so two past its start is the first text byte.
        // From there each byte is damaged once, high bytes included.
        for (std::size_t at = good.find("\n\n") + 2; at < good.size(); ++at) {
            std::string bad = good;
            // Flipping one bit always changes the byte and keeps the size, so WrongSize cannot
            // hide the checksum's answer.
            bad[at] = char(bad[at] ^ 0x01);
            const RecoveryReading read = ReadRecoveryCopy(bad);
            CHECK(read.error == RecoveryReadError::TextDamaged);
        }
    }
}

// A copy holds up to the limit in code units, where each CR LF is two: the
// text of a file of nothing but line breaks doubles when they become CR LF.
void LimitsCountCodeUnits()
{
    const RecoveryLimits small{8, 4096};
    struct Row {
        const char* name;
        std::u16string text;
        bool fits;
    };
    const std::vector<Row> cases = {
        {"8 letters", u"abcdefgh", true},
        {"9 letters", u"abcdefghi", false},
        {"4 CR LF", u"\r\n\r\n\r\n\r\n", true},
        {"5 CR LF: 10 units, 5 line breaks", u"\r\n\r\n\r\n\r\n\r\n", false},
        {"4 CR LF and a letter", u"\r\n\r\n\r\n\r\nx", false},
        {"4 surrogate pairs", u"\U0001F600\U0001F600\U0001F600\U0001F600", true},
        {"5 surrogate pairs", u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", false},
    };
    for (const Row& row : cases) {
        check::Case c(row.name);
        const RecoveryWriting writing = RecoveryCopyBytes(Copy(row.text), small);
        CHECK_EQ(!writing.error, row.fits);
        if (writing.error)
            CHECK(*writing.error == RecoveryWriteError::TextTooLarge);
        // The reader refuses what the writer would not write, from the
        // heading alone, before any text is read.
        const std::string bytes = BytesOf(Copy(row.text));
        // The bytes were written under the default limits, since the writer refuses the long rows
        // under the small ones; only the reader gets the small limits here.
        const RecoveryHeadingReading heading = ReadRecoveryHeading(bytes, bytes.size(), small);
        CHECK_EQ(!heading.error, row.fits);
        if (heading.error)
            CHECK(*heading.error == RecoveryReadError::TooLarge);
    }

    check::Case c("heading");
    const std::string path(200, u'p');
    const RecoveryCopyData longPath = Copy(u"x", std::u16string(path.begin(), path.end()));
    // The text x is one unit of two bytes, so what remains is the heading with its closing empty
    // line. Exactly that size is allowed and one byte less is not.
    const std::size_t headingSize = BytesOf(longPath).size() - 2;
    CHECK(!RecoveryCopyBytes(longPath, {8, headingSize}).error);
    CHECK(RecoveryCopyBytes(longPath, {8, headingSize - 1}).error == RecoveryWriteError::HeadingTooLong);
    // The reader looks for the heading's end no further than the limit.
    const std::string bytes = BytesOf(longPath);
    CHECK(!ReadRecoveryHeading(bytes, bytes.size(), {8, headingSize}).error);
    // The writer names the heading's length as the reason, but the reader only finds no end within
    // the limit, so it reports the same error as for foreign bytes.
    CHECK(ReadRecoveryHeading(bytes, bytes.size(), {8, headingSize - 1}).error == RecoveryReadError::NotACopy);
}

void ReadsTimesWithOrWithoutMilliseconds()
{
    struct Row {
        const char* written;
        RecoveryTime time;
    };
    const RecoveryTime second = sys_days(year(2026) / 12 / 15) + hours(23) + minutes(5) + seconds(25);
    // The digits after the point are a fraction, so .5 is 500 milliseconds and not 5. An offset is
    // taken off to get UTC: 06:05:25 on the 16th at +07:00 is 23:05:25 on the 15th.
    const std::vector<Row> cases = {
        {"2026-12-15T23:05:25.123Z", second + milliseconds(123)},
        {"2026-12-15T23:05:25Z", second},
        {"2026-12-15T23:05:25.5Z", second + milliseconds(500)},
        {"2026-12-16T06:05:25.123+07:00", second + milliseconds(123)},
    };
    const std::string good = BytesOf(Copy(u"x"));
    for (const Row& row : cases) {
        check::Case c(row.written);
        // The checksum covers the text alone, so the time in the heading can be replaced and the
        // copy still reads.
        const RecoveryReading read =
            ReadRecoveryCopy(Changed(good, "2026-12-15T23:05:25.123Z", row.written));
        CHECK(!read.error);
        CHECK(read.copy.written == row.time);
    }
}

} // namespace

int main()
{
    WritesTheHeadingAndTheCodeUnits();
    ReadsBackWhatItWrites();
    RefusesDamagedCopies();
    ChecksumMustMatch();
    LimitsCountCodeUnits();
    ReadsTimesWithOrWithoutMilliseconds();
    return check::Result();
}
