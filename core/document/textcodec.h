#pragma once
// The bytes of a text file and the text the editor holds. The text keeps every
// line break as CR LF; a file keeps its own encoding, byte-order mark and
// line-break style, which decoding remembers so that encoding can write them
// back. Standard C++ alone: the front end reads and writes the bytes and says
// in the user's language what is wrong with a file.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct TextFileFormat {
    enum class Encoding { Utf8, Utf16LE, Utf16BE };
    enum class LineBreak { LF, CRLF, CR };
    Encoding encoding = Encoding::Utf8;
    // UTF-16 can only be recognised by its mark, so saving always writes one
    // there; for UTF-8 the mark is written only when this says so.
    bool byteOrderMark = false;
    LineBreak lineBreak = LineBreak::LF; // a new file: LF, no mark
};

// The largest file the editor opens.
inline constexpr long long kMaxTextFileBytes = 64LL * 1024 * 1024;

// Why bytes are not text the editor opens, and where: byteOffset counts from
// the first byte of the file, mark included; for bad UTF-8 it is the offset
// of the faulty sequence's first byte.
struct TextDecodeError {
    enum class Kind {
        Utf8ContinuationWithoutLead,
        Utf8Overlong,
        Utf8AboveUnicode,  // a code point above U+10FFFF
        Utf8ByteNeverUsed, // `value` is the byte
        Utf8CutShort,      // by the end of the file
        Utf8Incomplete,
        Utf8Surrogate,
        Nul,
        Utf16OddLength,         // byteOffset is the last byte, half a code unit
        Utf16UnpairedSurrogate, // `value` is the code unit
        Utf16WithoutMark,       // every other byte mostly NUL, no mark
    };
    Kind kind;
    std::size_t byteOffset = 0;
    unsigned value = 0;

    bool IsUtf8Error() const { return kind <= Kind::Utf8Surrogate; }
    friend bool operator==(const TextDecodeError&, const TextDecodeError&) = default;
};

struct DecodedText {
    std::u16string text; // every CR LF, LF or lone CR as CR LF
    TextFileFormat format;
    std::optional<TextDecodeError> error; // when set, there is no text
};

// UTF-8 with or without a mark, or UTF-16 LE/BE with a mark, strictly: a
// sequence that is not well formed or a NUL is an error. The format
// remembers the first line break (LF when there is none).
DecodedText DecodeTextFile(std::string_view bytes);

// Strict UTF-8 (a mark is a character) with every code unit and line break
// as it is; none for bytes that are not UTF-8 or hold a NUL.
std::optional<std::u16string> DecodeUtf8Exactly(std::string_view bytes);

// Windows-1252, what legacy Windows editors write, one character per byte;
// a NUL is an error. The format is UTF-8 without a mark.
DecodedText DecodeWindows1252(std::string_view bytes);

// The text in the format: each CR LF in the format's line-break style, other
// CR and LF as they are. A text with an unpaired surrogate (see
// FindUnpairedSurrogate) has U+FFFD written in its place.
std::string EncodeTextFile(std::u16string_view textWithCrLf, const TextFileFormat& format);

// Where a text holds half of a surrogate pair: line and column from 1, the
// column counting characters (a surrogate pair as one), each CR LF, lone CR
// or lone LF one line break.
struct UnpairedSurrogate {
    char16_t unit;
    std::size_t line;
    std::size_t column;
    friend bool operator==(const UnpairedSurrogate&, const UnpairedSurrogate&) = default;
};
std::optional<UnpairedSurrogate> FindUnpairedSurrogate(std::u16string_view text);
