/*
 * Writes and reads recovery copies: a magic line, "name value" lines, a blank line, then the text
 * as UTF-16 with the low byte first. The writer puts the text's length and MD5 into the heading.
 * Reading goes in two stages: ReadRecoveryHeading checks the heading against the file's size, then
 * CheckRecoveryText checks the text bytes against the heading, so a caller can look at a heading
 * without loading the text. ReadRecoveryCopy runs both stages on a copy held in memory. Errors are
 * returned as values beside an empty or partial result.
 */
#include "core/document/recoverycopy.h"

#include "core/texts/hex.h"
#include "core/texts/utf8.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>

namespace {

using Encoding = TextFileFormat::Encoding;
using LineBreak = TextFileFormat::LineBreak;

// The reader compares this together with its line break, so a first line that merely begins with
// these words is not accepted.
constexpr std::string_view kMagic = "Mirong recovery copy 1";

// ---- the checksum: MD5 (RFC 1321), as copies have always carried

// The integer part of 2^32 * |sin(i + 1)|, i counted in radians.
std::array<std::uint32_t, 64> SineTable()
{
    std::array<std::uint32_t, 64> table{};
    for (int i = 0; i < 64; ++i)
        table[i] = std::uint32_t(std::floor(std::fabs(std::sin(double(i + 1))) * 4294967296.0));
    return table;
}
// Filled at program start, so no static initialiser in another file may compute a checksum.
const std::array<std::uint32_t, 64> kSines = SineTable();

// A running digest: Add may be called any number of times with pieces of any size, and Hex ends
// it. Hex pads the object's own state, which is why it can be called only on an object being given
// up.
class Md5 {
public:
    void Add(std::string_view bytes)
    {
        length_ += bytes.size();
        while (!bytes.empty()) {
            // With 60 bytes waiting and 10 arriving, 4 complete the block and are compressed, and
            // the other 6 start the next one.
            const std::size_t take = std::min(bytes.size(), block_.size() - filled_);
            std::memcpy(block_.data() + filled_, bytes.data(), take);
            filled_ += take;
            bytes.remove_prefix(take);
            if (filled_ == block_.size()) {
                Compress();
                filled_ = 0;
            }
        }
    }

    // The digest as 32 lowercase hexadecimal digits.
    std::string Hex() &&
    {
        // Taken before the padding, because Add counts the padding bytes into length_ as well.
        const std::uint64_t bits = length_ * 8;
        // The length is given explicitly here and below: a view made from "\0" alone would be
        // empty, and the loop would never reach 56.
        Add(std::string_view("\x80", 1));
        // Leaves exactly 8 bytes of a block for the size. A 3-byte text gets 0x80 and 52 zeros; a
        // block already filled beyond 56 is completed and the zeros run on into the next.
        while (filled_ != 56)
            Add(std::string_view("\0", 1));
        std::array<char, 8> size{};
        for (int i = 0; i < 8; ++i)
            size[i] = char(bits >> (8 * i));
        // These 8 bytes fill the block, so this call compresses the last one and state_ is final.
        Add({size.data(), size.size()});
        std::string hex;
        for (std::uint32_t word : state_) {
            // Each word is written from its low byte up: 0x67452301 gives "01234567".
            for (int i = 0; i < 4; ++i)
                AppendHex(hex, word >> (8 * i) & 0xFF, 2, HexLetters::Lower);
        }
        return hex;
    }

private:
    template <int Round>
    static void Step(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t word,
                     std::uint32_t sine, int shift)
    {
        std::uint32_t mixed = 0;
        if constexpr (Round == 0)
            mixed = d ^ (b & (c ^ d));
        else if constexpr (Round == 1)
            mixed = c ^ (d & (b ^ c));
        else if constexpr (Round == 2)
            mixed = b ^ c ^ d;
        else
            mixed = c ^ (b | ~d);
        // Unsigned arithmetic wraps at 2^32, which the algorithm relies on.
        a = b + std::rotl(a + mixed + sine + word, shift);
    }

    static constexpr int WordOf(int round, int i)
    {
        // The order in which a round takes the block's words: round 1 begins 1, 6, 11, 0. The
        // factors 5, 3 and 7 are odd, so each round uses each of the 16 words once.
        return round == 0 ? i : round == 1 ? (5 * i + 1) % 16 : round == 2 ? (3 * i + 5) % 16 : (7 * i) % 16;
    }

    // Sixteen steps of one round, four at a time: each step updates the next
    // of a, d, c, b.
    template <int Round>
    static void RoundOf(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d,
                        const std::array<std::uint32_t, 16>& words)
    {
        // Static because the constexpr reference below can bind only to an object with static
        // storage.
        static constexpr std::array<std::array<int, 4>, 4> shifts = {
            {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}}};
        constexpr auto& s = shifts[Round];
        for (int i = 0; i < 16; i += 4) {
            const int k = Round * 16 + i;
            // The four calls must stay in this order, since each one reads the value the call
            // before it has just changed.
            Step<Round>(a, b, c, d, words[WordOf(Round, i)], kSines[k], s[0]);
            Step<Round>(d, a, b, c, words[WordOf(Round, i + 1)], kSines[k + 1], s[1]);
            Step<Round>(c, d, a, b, words[WordOf(Round, i + 2)], kSines[k + 2], s[2]);
            Step<Round>(b, c, d, a, words[WordOf(Round, i + 3)], kSines[k + 3], s[3]);
        }
    }

    void Compress()
    {
        std::array<std::uint32_t, 16> words{};
        for (int i = 0; i < 16; ++i) {
            // Puts the word together from its low byte up, so the result does not depend on the
            // machine's byte order.
            words[i] = std::uint32_t(block_[4 * i]) | std::uint32_t(block_[4 * i + 1]) << 8
                       | std::uint32_t(block_[4 * i + 2]) << 16 | std::uint32_t(block_[4 * i + 3]) << 24;
        }
        std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
        RoundOf<0>(a, b, c, d, words);
        RoundOf<1>(a, b, c, d, words);
        RoundOf<2>(a, b, c, d, words);
        RoundOf<3>(a, b, c, d, words);
        // The rounds worked on copies; their result is added to the state from before the block,
        // which therefore had to stay untouched until here.
        state_[0] += a;
        state_[1] += b;
        state_[2] += c;
        state_[3] += d;
    }

    std::array<std::uint32_t, 4> state_ = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    std::array<unsigned char, 64> block_{};
    // Bytes waiting in block_. It is below 64 whenever Add returns, so there is always room for
    // the first padding byte.
    std::size_t filled_ = 0;
    std::uint64_t length_ = 0;
};

std::string Checksum(std::string_view textBytes)
{
    Md5 md5;
    md5.Add(textBytes);
    return std::move(md5).Hex();
}

// ---- the heading's values

std::string_view EncodingName(Encoding encoding)
{
    // ReadRecoveryHeading compares with these same words, so a new encoding needs its name in both
    // places.
    switch (encoding) {
    case Encoding::Utf16LE:
        return "utf-16le";
    case Encoding::Utf16BE:
        return "utf-16be";
    case Encoding::Utf8:
        break;
    }
    return "utf-8";
}

std::string_view BreakName(LineBreak lineBreak)
{
    // These words, too, must match the ones ReadRecoveryHeading accepts.
    switch (lineBreak) {
    case LineBreak::CRLF:
        return "crlf";
    case LineBreak::CR:
        return "cr";
    case LineBreak::LF:
        break;
    }
    return "lf";
}

// The path's UTF-8 with every byte but letters, digits and - . _ ~ as %XX,
// so that no path breaks a line of the heading.
std::string PercentEncoded(std::u16string_view path)
{
    // Half a surrogate pair has no UTF-8: it is written as U+FFFD.
    const std::string utf8 = Utf8Of(path);
    std::string encoded;
    for (char c : utf8) {
        // Unsigned, because a byte from 0x80 up could be negative as a char and give wrong
        // hexadecimal digits. "my notes.txt" becomes "my%20notes.txt".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-'
            || byte == '.' || byte == '_' || byte == '~') {
            encoded += c;
        } else {
            encoded += '%';
            AppendHex(encoded, byte, 2);
        }
    }
    return encoded;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Callers test for a value of at least 0 before using it as a digit.
    return -1;
}

// Every %XX back to its byte, a % without two hexadecimal digits kept; a
// byte that is not part of well-formed UTF-8 becomes U+FFFD.
std::u16string PercentDecoded(std::string_view encoded)
{
    std::string bytes;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        // Both digits must lie inside the text: "%41" becomes "A", while "100%" and "%4" stay as
        // they are.
        if (encoded[i] == '%' && i + 2 < encoded.size() && HexValue(encoded[i + 1]) >= 0
            && HexValue(encoded[i + 2]) >= 0) {
            bytes += char(HexValue(encoded[i + 1]) << 4 | HexValue(encoded[i + 2]));
            i += 2;
        } else {
            bytes += encoded[i];
        }
    }
    // Converted only once all bytes are back, as one character may be spread over several %XX.
    return Utf16Of(bytes);
}

// 2026-12-15T23:05:25.123Z: the time in UTC, to the millisecond.
std::string IsoTime(RecoveryTime time)
{
    using namespace std::chrono;
    // floor rounds down for times before 1970 too, so the time of day left over is never negative.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(clock.hours().count()), int(clock.minutes().count()),
                  int(clock.seconds().count()), int(clock.subseconds().count()));
    return text;
}

// Reads `count` digits at `at` into `value`.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value)
{
    // On failure `value` may be untouched or hold only the digits read so far, so callers use it
    // only after a true result.
    if (at + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// The times IsoTime writes; also without milliseconds, or with an offset
// from UTC (+07:00) in place of Z.
std::optional<RecoveryTime> ParseIsoTime(std::string_view text)
{
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    // Date and time take 19 characters and the zone at least one more, so text[19] below exists.
    if (text.size() < 20 || !Digits(text, 0, 4, y) || text[4] != '-' || !Digits(text, 5, 2, mo) || text[7] != '-'
        || !Digits(text, 8, 2, d) || text[10] != 'T' || !Digits(text, 11, 2, h) || text[13] != ':'
        || !Digits(text, 14, 2, mi) || text[16] != ':' || !Digits(text, 17, 2, s))
        return std::nullopt;
    std::size_t at = 19;
    if (text[at] == '.') {
        const std::size_t first = ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        const std::size_t count = at - first;
        // One to nine digits are accepted, of which only the first three count.
        if (count == 0 || count > 9)
            return std::nullopt;
        int fraction = 0;
        Digits(text, first, std::min<std::size_t>(count, 3), fraction);
        // Scales a short fraction to milliseconds: ".5" gives 5 * 100 = 500, ".25" gives 250, and
        // ".123456" gives 123.
        ms = fraction * (count == 1 ? 100 : count == 2 ? 10 : 1);
    }
    const year_month_day date{year(y), month(unsigned(mo)), day(unsigned(d))};
    // ok() refuses days the month does not have, such as 30 February. A leap second, written as
    // 60, is refused as well.
    if (!date.ok() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    minutes offset{0};
    const std::string_view zone = text.substr(std::min(at, text.size()));
    if (zone != "Z") {
        int zh = 0, zm = 0;
        if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !Digits(zone, 1, 2, zh) || zone[3] != ':'
            || !Digits(zone, 4, 2, zm) || zh > 23 || zm > 59)
            return std::nullopt;
        offset = minutes((zone[0] == '-' ? -1 : 1) * (zh * 60 + zm));
    }
    // The offset is how far local time is ahead of UTC, so it is taken away: 06:05 at +07:00 is
    // 23:05 UTC on the day before.
    return sys_days(date) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms) - offset;
}

// A count of code units: decimal digits only; anything beyond `most` is
// too many, however many digits it has.
std::optional<std::size_t> ParseUnits(std::string_view text, std::size_t most, bool& tooMany)
{
    tooMany = false;
    if (text.empty())
        return std::nullopt;
    std::size_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Adding up stops at the first value beyond `most`, so a long row of digits cannot
        // overflow. The loop still runs on, because a later character that is no digit makes the
        // whole value invalid. When tooMany is set, the returned number is only the part read so
        // far.
        if (!tooMany) {
            value = value * 10 + std::size_t(c - '0');
            tooMany = value > most;
        }
    }
    return value;
}

} // namespace

std::string RecoveryTextBytes(std::u16string_view text)
{
    // Two bytes for each code unit, low byte first: U+1BC0 is stored as C0 1B. A little-endian
    // machine already holds them so and can copy them in one go.
    std::string bytes(2 * text.size(), '\0');
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(bytes.data(), text.data(), bytes.size());
    } else {
        for (std::size_t i = 0; i < text.size(); ++i) {
            bytes[2 * i] = char(text[i] & 0xFF);
            bytes[2 * i + 1] = char(text[i] >> 8);
        }
    }
    return bytes;
}

RecoveryWriting RecoveryCopyHeading(std::u16string_view text, std::u16string_view path, const TextFileFormat& format,
                                    RecoveryTime written, const RecoveryLimits& limits)
{
    // Checked before the digest, so an oversized text is not hashed for nothing.
    if (text.size() > limits.maxUnits)
        return {{}, RecoveryWriteError::TextTooLarge};
    Md5 md5;
    if constexpr (std::endian::native == std::endian::little) {
        // Hashes the text where it lies, which spares a second copy of it in memory. The bytes are
        // the same as those of RecoveryTextBytes, as the reader's check requires.
        md5.Add({reinterpret_cast<const char*>(text.data()), 2 * text.size()});
    } else {
        md5.Add(RecoveryTextBytes(text));
    }
    std::string heading(kMagic);
    heading += '\n';
    // An empty path leaves "path " with nothing after the space, which reads back as an empty
    // path.
    heading += "path " + PercentEncoded(path) + '\n';
    heading += "encoding " + std::string(EncodingName(format.encoding)) + '\n';
    heading += std::string("mark ") + (format.byteOrderMark ? "1" : "0") + '\n';
    heading += "breaks " + std::string(BreakName(format.lineBreak)) + '\n';
    heading += "written " + IsoTime(written) + '\n';
    heading += "units " + std::to_string(text.size()) + '\n';
    heading += "md5 " + std::move(md5).Hex() + '\n';
    // The blank line ends the heading. None can occur earlier, since every line above begins with
    // its name and the encoded path holds no line break.
    heading += '\n';
    // The reader searches only this many bytes for the blank line, so a longer heading could be
    // written but not read back under the same limits.
    if (heading.size() > limits.maxHeadingBytes)
        return {{}, RecoveryWriteError::HeadingTooLong};
    return {std::move(heading), std::nullopt};
}

RecoveryWriting RecoveryCopyBytes(const RecoveryCopyData& copy, const RecoveryLimits& limits)
{
    RecoveryWriting writing = RecoveryCopyHeading(copy.text, copy.path, copy.format, copy.written, limits);
    // The text follows only a heading that was accepted; on an error the bytes stay empty.
    if (!writing.error)
        writing.bytes += RecoveryTextBytes(copy.text);
    return writing;
}

// `start` may be just the beginning of the file, as long as it holds the whole heading; `fileSize`
// is the size of the entire file and stands in for the text not yet read.
RecoveryHeadingReading ReadRecoveryHeading(std::string_view start, std::uint64_t fileSize, const RecoveryLimits& limits)
{
    RecoveryHeadingReading reading;
    auto refused = [&](RecoveryReadError error) {
        reading.error = error;
        return reading;
    };
    const std::string_view heading = start.substr(0, limits.maxHeadingBytes);
    const std::size_t headingEnd = heading.find("\n\n");
    // The magic line must be complete, and the blank line must lie within the limit; a heading cut
    // short is therefore reported as no copy at all.
    if (heading.substr(0, kMagic.size() + 1) != std::string(kMagic) + '\n' || headingEnd == std::string_view::npos)
        return refused(RecoveryReadError::NotACopy);

    // The last line of a name wins, as the writer writes each once.
    std::map<std::string_view, std::string_view> fields;
    const std::size_t linesStart = kMagic.size() + 1;
    // When the blank line follows the magic line directly, headingEnd lies before linesStart; the
    // test keeps the subtraction from wrapping.
    std::string_view lines = headingEnd > linesStart ? heading.substr(linesStart, headingEnd - linesStart) : "";
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
        const std::size_t space = line.find(' ');
        // A line needs a name of at least one character and a space after it. The value may be
        // empty, and names nobody asks for are ignored.
        if (space == 0 || space == std::string_view::npos)
            return refused(RecoveryReadError::HeadingDamaged);
        fields[line.substr(0, space)] = line.substr(space + 1);
    }
    auto field = [&](std::string_view name) {
        const auto found = fields.find(name);
        // A missing name reads like an empty value, which the checks below refuse for the units
        // and for every name that goes into valuesValid.
        return found == fields.end() ? std::string_view() : found->second;
    };

    bool tooMany = false;
    const std::optional<std::size_t> units = ParseUnits(field("units"), limits.maxUnits, tooMany);
    // Comes before the size check, because a count beyond the limit was not added up to its end
    // and cannot be compared.
    if (units && tooMany)
        return refused(RecoveryReadError::TooLarge);
    RecoveryHeading& read = reading.heading;
    read.textOffset = headingEnd + 2;
    // The size must match exactly: a text offset of 200 and 150 units call for a file of 500
    // bytes. The sum is made in 64 bits, so it does not wrap where size_t is smaller.
    if (!units || fileSize != read.textOffset + 2 * std::uint64_t(*units))
        return refused(RecoveryReadError::WrongSize);
    read.units = *units;
    read.checksum = field("md5");

    RecoveryCopyData& copy = read.copy;
    copy.path = PercentDecoded(field("path"));
    const std::string_view encoding = field("encoding");
    const std::string_view breaks = field("breaks");
    const std::string_view mark = field("mark");
    const std::optional<RecoveryTime> written = ParseIsoTime(field("written"));
    // Bad values are only noted here, not refused. CheckRecoveryText reports them after the
    // checksum, so damage to the text is named first.
    read.valuesValid = (encoding == "utf-8" || encoding == "utf-16le" || encoding == "utf-16be")
                       && (breaks == "lf" || breaks == "crlf" || breaks == "cr") && (mark == "0" || mark == "1")
                       && written.has_value();
    // Unknown words fall back to UTF-8 here and to LF below; valuesValid is false in that case.
    copy.format.encoding = encoding == "utf-16le"   ? Encoding::Utf16LE
                           : encoding == "utf-16be" ? Encoding::Utf16BE
                                                    : Encoding::Utf8;
    copy.format.lineBreak = breaks == "crlf" ? LineBreak::CRLF : breaks == "cr" ? LineBreak::CR : LineBreak::LF;
    copy.format.byteOrderMark = mark == "1";
    copy.written = written.value_or(RecoveryTime{});
    return reading;
}

std::optional<RecoveryReadError> CheckRecoveryText(const RecoveryHeading& heading, std::string_view textBytes)
{
    // The bytes come from a separate read, so their number is checked again although the file's
    // size matched the heading.
    if (textBytes.size() != 2 * heading.units)
        return RecoveryReadError::WrongSize;
    // Compared as text, so the heading's digits must be lowercase, as Hex writes them. The digest
    // covers the text alone, not the heading's values.
    if (Checksum(textBytes) != heading.checksum)
        return RecoveryReadError::TextDamaged;
    if (!heading.valuesValid)
        return RecoveryReadError::HeadingDamaged;
    return std::nullopt;
}

RecoveryReading ReadRecoveryCopy(std::string_view bytes, const RecoveryLimits& limits)
{
    // All bytes are at hand, so their number is also the file's size.
    RecoveryHeadingReading heading = ReadRecoveryHeading(bytes, bytes.size(), limits);
    if (heading.error)
        return {{}, heading.error};
    const std::string_view textBytes = bytes.substr(heading.heading.textOffset);
    if (const auto error = CheckRecoveryText(heading.heading, textBytes))
        return {{}, error};
    // Moves only the path, format and time out of the heading; its count of units is still needed
    // below.
    RecoveryReading reading{std::move(heading.heading.copy), std::nullopt};
    reading.copy.text.resize(heading.heading.units);
    for (std::size_t i = 0; i < heading.heading.units; ++i) {
        // Joins low and high byte: C0 1B gives U+1BC0. Without the unsigned casts, a low byte from
        // 0x80 up could be sign-extended and overwrite the high one.
        reading.copy.text[i] = char16_t(static_cast<unsigned char>(textBytes[2 * i])
                                        | static_cast<unsigned char>(textBytes[2 * i + 1]) << 8);
    }
    return reading;
}
