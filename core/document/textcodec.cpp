/*
 * Turns a file's bytes into UTF-16 text and back, and finds half surrogate pairs that cannot be
 * written. DecodeTextFile picks the decoder by the byte order mark; the decoders feed one code
 * unit at a time to CrLfText, which makes the line breaks uniform and remembers the first kind.
 * That kind travels in the format returned with the text, and EncodeTextFile uses it to put the
 * file's own breaks back. The first fault ends decoding with an error and its byte offset, and the
 * text decoded so far is dropped.
 */
#include "core/document/textcodec.h"

#include "core/texts/utf8.h"

#include <array>
#include <cstdint>

namespace {

using Encoding = TextFileFormat::Encoding;
using LineBreak = TextFileFormat::LineBreak;
using Kind = TextDecodeError::Kind;

constexpr char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// Appends code units with every CR LF, LF and lone CR as CR LF, and notes
// which break came first. A CR's kind is known only at the unit after it.
class CrLfText {
public:
    // With `breaksAsTheyAre`, line breaks are kept as they come.
    explicit CrLfText(std::size_t expectedUnits, bool breaksAsTheyAre = false) : asTheyAre_(breaksAsTheyAre)
    {
        text_.reserve(expectedUnits + expectedUnits / 16);
    }

    // A CR writes the whole CR LF at once, so an LF right after it adds nothing. For CR LF the
    // first Put writes both units and sets afterCr_, and the second only clears it. Units must
    // come in file order, since each call depends on the one before.
    void Put(char16_t unit)
    {
        if (asTheyAre_) {
            text_ += unit;
            return;
        }
        // The unit after the first CR settles its kind, and this must run before the LF branch
        // below returns: in CR LF the LF makes it CRLF, while in CR CR the second CR makes it CR.
        if (firstIsPendingCr_) {
            first_ = unit == u'\n' ? LineBreak::CRLF : LineBreak::CR;
            firstIsPendingCr_ = false;
        }
        if (unit == u'\n') {
            if (!afterCr_) {
                text_ += u"\r\n";
                if (!first_)
                    first_ = LineBreak::LF;
            }
            afterCr_ = false;
            return;
        }
        afterCr_ = unit == u'\r';
        if (afterCr_) {
            text_ += u"\r\n";
            if (!first_)
                firstIsPendingCr_ = true;
            return;
        }
        text_ += unit;
    }

    // Callable only on an rvalue, because it moves the text out and leaves the builder spent.
    DecodedText Done(TextFileFormat format) &&
    {
        // A first CR still pending here was the last unit, so no LF can follow and it counts as
        // CR. Text without breaks, or with breaks kept as they are, reports LF.
        format.lineBreak = firstIsPendingCr_ ? LineBreak::CR : first_.value_or(LineBreak::LF);
        return {std::move(text_), format, std::nullopt};
    }

private:
    std::u16string text_;
    bool asTheyAre_;
    // Empty until the first break's kind is certain; later breaks never change it, so a file of
    // mixed breaks is known by its first.
    std::optional<LineBreak> first_;
    bool firstIsPendingCr_ = false;
    bool afterCr_ = false;
};

DecodedText Refused(Kind kind, std::size_t offset, unsigned value = 0)
{
    DecodedText refused;
    refused.error = TextDecodeError{kind, offset, value};
    return refused;
}

// Text in UTF-16 has a NUL in every other byte while it stays in Latin.
bool LooksLikeUtf16(std::string_view bytes)
{
    const std::size_t half = bytes.size() / 2;
    // Code units are whole, and the other half of each is mostly not NUL.
    if (half == 0 || bytes.size() % 2 != 0)
        return false;
    std::size_t nulAtEven = 0;
    std::size_t nulAtOdd = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == 0)
            ++(i % 2 == 0 ? nulAtEven : nulAtOdd);
    }
    // More than half of the code units must have NUL on one side and fewer than half on the other.
    // The bytes 41 00 42 00 give half = 2, nulAtOdd = 2 and nulAtEven = 0, so 4 > 2 and 0 < 2
    // hold. Bytes that are all NUL fail, as both sides are full.
    return (2 * nulAtOdd > half && 2 * nulAtEven < half) || (2 * nulAtEven > half && 2 * nulAtOdd < half);
}

// DecodeUtf8 calls this only for a real fault, so None is there just to complete the switch.
Kind KindOf(Utf8Fault fault)
{
    switch (fault) {
    case Utf8Fault::ContinuationWithoutLead: return Kind::Utf8ContinuationWithoutLead;
    case Utf8Fault::Overlong: return Kind::Utf8Overlong;
    case Utf8Fault::AboveUnicode: return Kind::Utf8AboveUnicode;
    case Utf8Fault::ByteNeverUsed: return Kind::Utf8ByteNeverUsed;
    case Utf8Fault::CutShort: return Kind::Utf8CutShort;
    case Utf8Fault::Surrogate: return Kind::Utf8Surrogate;
    case Utf8Fault::Incomplete:
    case Utf8Fault::None: break;
    }
    return Kind::Utf8Incomplete;
}

// Strict UTF-8 from `start`: the first byte that is not part of a
// well-formed sequence refuses the file, with the offset of the sequence it
// starts or belongs to; so does a NUL before it.
DecodedText DecodeUtf8(std::string_view bytes, std::size_t start, TextFileFormat format, bool breaksAsTheyAre = false)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    CrLfText out(size - start, breaksAsTheyAre);
    std::size_t i = start;
    while (i < size) {
        const unsigned char lead = data[i];
        if (lead == 0)
            return Refused(Kind::Nul, i);
        if (lead < 0x80) {
            out.Put(lead);
            ++i;
            continue;
        }
        // Only bytes from 80 up get here; plain ASCII took the short way above.
        const Utf8Sequence sequence = Utf8SequenceAt(bytes, i);
        // The byte itself goes into the error only when it is one UTF-8 never uses; the other
        // kinds carry 0.
        if (sequence.fault != Utf8Fault::None)
            return Refused(KindOf(sequence.fault), i, sequence.fault == Utf8Fault::ByteNeverUsed ? lead : 0);
        if (sequence.code > 0xFFFF) {
            // U+1F600 gives F600 >> 10 = 3D, so D83D, then 1F600 & 3FF = 200, so DE00. The low
            // half needs no subtraction, because 10000 (hex) has none of the lowest ten bits set.
            out.Put(char16_t(0xD800 + ((sequence.code - 0x10000) >> 10)));
            out.Put(char16_t(0xDC00 + (sequence.code & 0x3FF)));
        } else {
            out.Put(char16_t(sequence.code));
        }
        i += sequence.length;
    }
    return std::move(out).Done(format);
}

// The bytes must start with the two-byte mark, which the caller has already matched and which
// `format.encoding` reflects; with fewer than two bytes the size subtraction would wrap round.
DecodedText DecodeUtf16(std::string_view bytes, TextFileFormat format)
{
    constexpr std::size_t markSize = 2;
    const std::size_t size = bytes.size();
    // An odd count leaves half a code unit at the end, so the offset reported is that of the last
    // byte.
    if ((size - markSize) % 2 != 0)
        return Refused(Kind::Utf16OddLength, size - 1);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool bigEndian = format.encoding == Encoding::Utf16BE;
    auto unitAt = [&](std::size_t offset) {
        return bigEndian ? char16_t(data[offset] << 8 | data[offset + 1])
                         : char16_t(data[offset + 1] << 8 | data[offset]);
    };
    CrLfText out((size - markSize) / 2);
    for (std::size_t offset = markSize; offset < size; offset += 2) {
        const char16_t unit = unitAt(offset);
        if (unit == 0)
            return Refused(Kind::Nul, offset);
        const bool pairedHigh = IsHighSurrogate(unit) && offset + 2 < size && IsLowSurrogate(unitAt(offset + 2));
        // A low half met here is always unpaired, since the low half of a pair is consumed
        // together with its high half below.
        if (IsSurrogate(unit) && !pairedHigh)
            return Refused(Kind::Utf16UnpairedSurrogate, offset, unit);
        out.Put(unit);
        if (pairedHigh) {
            // Steps onto the low half; the loop's own step then passes it.
            offset += 2;
            out.Put(unitAt(offset));
        }
    }
    return std::move(out).Done(format);
}

bool StartsWith(std::string_view bytes, std::string_view prefix)
{
    return bytes.substr(0, prefix.size()) == prefix;
}

// What Windows-1252 puts at 80..9F, where it differs from Latin-1; the five
// bytes it leaves unassigned keep the C1 control of the same number.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

DecodedText DecodeTextFile(std::string_view bytes)
{
    TextFileFormat format;
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        format.byteOrderMark = true;
        // A second mark is a character of the text.
        return DecodeUtf8(bytes, 3, format);
    }
    if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
        format.encoding = StartsWith(bytes, "\xFE\xFF") ? Encoding::Utf16BE : Encoding::Utf16LE;
        format.byteOrderMark = true;
        return DecodeUtf16(bytes, format);
    }
    // Tested only when there is no mark, and before UTF-8 is tried: there the first NUL would
    // refuse the file as Nul, which says less about what is wrong.
    if (LooksLikeUtf16(bytes))
        return Refused(Kind::Utf16WithoutMark, 0);
    return DecodeUtf8(bytes, 0, format);
}

// Starts at byte 0 and keeps line breaks as they come, so neither a leading mark nor a lone LF is
// altered. A NUL or malformed sequence gives nothing rather than part of the text.
std::optional<std::u16string> DecodeUtf8Exactly(std::string_view bytes)
{
    DecodedText decoded = DecodeUtf8(bytes, 0, TextFileFormat{}, true);
    if (decoded.error)
        return std::nullopt;
    return std::move(decoded.text);
}

// Only a NUL can fail here, as each other byte has a character. The format handed back is a
// default one with just the line break found, so it does not tell that the bytes were
// Windows-1252.
DecodedText DecodeWindows1252(std::string_view bytes)
{
    CrLfText out(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == 0)
            return Refused(Kind::Nul, i);
        // From A0 up the byte's value is already its code point, as in Latin-1; byte 80 takes
        // entry 0, U+20AC.
        out.Put(byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char16_t(byte));
    }
    return std::move(out).Done(TextFileFormat{});
}

// Only CR LF pairs are turned into the format's break; a lone CR or LF in `text` is written
// unchanged. The decoders for files deliver breaks as CR LF, which is what this relies on.
std::string EncodeTextFile(std::u16string_view text, const TextFileFormat& format)
{
    const std::u16string_view lineBreak = format.lineBreak == LineBreak::LF   ? u"\n"
                                          : format.lineBreak == LineBreak::CR ? u"\r"
                                                                              : u"\r\n";
    std::string bytes;
    if (format.encoding == Encoding::Utf8) {
        bytes.reserve(text.size() + text.size() / 2 + 3);
        if (format.byteOrderMark)
            bytes = "\xEF\xBB\xBF";
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                for (char16_t c : lineBreak)
                    AppendUtf8(bytes, c);
                i += 2;
                continue;
            }
            const Utf16CodePoint point = Utf16CodePointAt(text, i);
            AppendUtf8(bytes, point.code);
            i += point.units;
        }
        return bytes;
    }
    const bool bigEndian = format.encoding == Encoding::Utf16BE;
    bytes.reserve(2 * (text.size() + 1));
    auto put = [&](char16_t unit) {
        bytes += char(bigEndian ? unit >> 8 : unit & 0xFF);
        bytes += char(bigEndian ? unit & 0xFF : unit >> 8);
    };
    // Written whatever `format.byteOrderMark` says, because DecodeTextFile accepts UTF-16 only by
    // its mark. `put` gives it the same byte order as the text.
    put(0xFEFF);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            for (char16_t c : lineBreak)
                put(c);
            ++i;
        } else {
            // A pair's halves go as they are; half a pair cannot be written.
            const bool paired = (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
                                || (IsLowSurrogate(unit) && i > 0 && IsHighSurrogate(text[i - 1]));
            put(IsSurrogate(unit) && !paired ? kReplacement : unit);
        }
    }
    return bytes;
}

std::optional<UnpairedSurrogate> FindUnpairedSurrogate(std::u16string_view text)
{
    std::size_t line = 1;
    std::size_t column = 1;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i, ++column) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < size && IsLowSurrogate(text[i + 1])) {
            ++i;
        } else if (IsSurrogate(c)) {
            // The first one found ends the search.
            return UnpairedSurrogate{c, line, column};
        } else if (c == u'\n' || (c == u'\r' && (i + 1 == size || text[i + 1] != u'\n'))) {
            ++line;
            // The loop's own step raises this to 1 for the first character of the new line.
            column = 0;
        } else if (c == u'\r') {
            --column; // the CR of a CR LF
        }
    }
    return std::nullopt;
}
