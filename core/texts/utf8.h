#pragma once
// UTF-8, both ways, for the whole core and its front ends: one decoder that
// says what is wrong with bytes that are not well-formed UTF-8, and one
// encoder. The per-code-point steps are inline: the decoder reads every byte
// of a file opened, and an input method encodes its text at every key.

#include <cstddef>
#include <string>
#include <string_view>

// Why the bytes at an offset start no well-formed UTF-8 sequence.
enum class Utf8Fault : unsigned char {
    None,
    ContinuationWithoutLead, // 80..BF where a sequence should start
    Overlong,                // C0, C1, or a second byte too low for E0 or F0
    AboveUnicode,            // F5..F7, or a second byte too high for F4: past U+10FFFF
    ByteNeverUsed,           // F8..FF
    CutShort,                // the bytes end inside the sequence
    Incomplete,              // a byte inside the sequence is no continuation
    Surrogate,               // ED A0..BF: U+D800..U+DFFF
};

struct Utf8Sequence {
    char32_t code = 0;
    std::size_t length = 0; // in bytes; 0 with a fault
    Utf8Fault fault = Utf8Fault::None;
};

// The sequence that starts at bytes[at] (at < bytes.size()), or the first
// fault found reading it: the lead byte, then each byte after it in turn.
constexpr Utf8Sequence Utf8SequenceAt(std::string_view bytes, std::size_t at) noexcept
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80)
        return {lead, 1, Utf8Fault::None};
    if (lead < 0xC0)
        return {0, 0, Utf8Fault::ContinuationWithoutLead};
    if (lead < 0xC2)
        return {0, 0, Utf8Fault::Overlong};
    // The length the lead byte announces, and the range its second byte must
    // fall in: narrower than 80..BF where the wider range would allow an
    // overlong form, a surrogate or a code point past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t code = 0;
    if (lead < 0xE0) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead < 0xF0) {
        length = 3;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead < 0xF5) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else if (lead < 0xF8) {
        return {0, 0, Utf8Fault::AboveUnicode};
    } else {
        return {0, 0, Utf8Fault::ByteNeverUsed};
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (at + k >= bytes.size())
            return {0, 0, Utf8Fault::CutShort};
        const auto next = static_cast<unsigned char>(bytes[at + k]);
        if (next < 0x80 || next > 0xBF)
            return {0, 0, Utf8Fault::Incomplete};
        if (k == 1 && next < low)
            return {0, 0, Utf8Fault::Overlong};
        if (k == 1 && next > high)
            return {0, 0, lead == 0xED ? Utf8Fault::Surrogate : Utf8Fault::AboveUnicode};
        code = code << 6 | (next & 0x3F);
    }
    return {code, length, Utf8Fault::None};
}

// How many bytes a code point takes in UTF-8 (not a surrogate, at most U+10FFFF).
constexpr std::size_t Utf8Length(char32_t code) noexcept
{
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// Writes the code point's Utf8Length(code) bytes at `out`; returns their end.
inline char* PutUtf8(char* out, char32_t code) noexcept
{
    if (code < 0x80) {
        *out++ = char(code);
    } else if (code < 0x800) {
        *out++ = char(0xC0 | code >> 6);
        *out++ = char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = char(0xE0 | code >> 12);
        *out++ = char(0x80 | (code >> 6 & 0x3F));
        *out++ = char(0x80 | (code & 0x3F));
    } else {
        *out++ = char(0xF0 | code >> 18);
        *out++ = char(0x80 | (code >> 12 & 0x3F));
        *out++ = char(0x80 | (code >> 6 & 0x3F));
        *out++ = char(0x80 | (code & 0x3F));
    }
    return out;
}

inline void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
        return;
    }
    char bytes[4];
    out.append(bytes, PutUtf8(bytes, code));
}

// The code point of UTF-16 text at text[at] (at < text.size()) and its code
// units: a surrogate pair's, else the unit's; half a pair, which has no UTF-8
// form, as U+FFFD.
struct Utf16CodePoint {
    char32_t code;
    std::size_t units;
};
constexpr Utf16CodePoint Utf16CodePointAt(std::u16string_view text, std::size_t at) noexcept
{
    const char16_t unit = text[at];
    if (unit < 0xD800 || unit > 0xDFFF)
        return {unit, 1};
    if (unit <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF)
        return {0x10000 + (char32_t(unit - 0xD800) << 10) + (text[at + 1] - 0xDC00), 2};
    return {0xFFFD, 1};
}

// Writes the code point's one or two code units at `out`; returns their end.
inline char16_t* PutUtf16(char16_t* out, char32_t code) noexcept
{
    if (code > 0xFFFF) {
        *out++ = char16_t(0xD800 + ((code - 0x10000) >> 10));
        *out++ = char16_t(0xDC00 + (code & 0x3FF));
    } else {
        *out++ = char16_t(code);
    }
    return out;
}

inline void AppendUtf16(std::u16string& text, char32_t code)
{
    char16_t units[2];
    text.append(units, PutUtf16(units, code));
}

// Whole texts. UTF-16 to UTF-8, half a surrogate pair as U+FFFD.
std::string Utf8Of(std::u16string_view text);
// The same into a string kept between calls, whose storage is reused.
void AssignUtf8(std::string& utf8, std::u16string_view text);
// UTF-8 to UTF-16, leniently: U+FFFD for each byte that starts no
// well-formed sequence.
std::u16string Utf16Of(std::string_view utf8);
