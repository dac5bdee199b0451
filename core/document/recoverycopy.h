#pragma once
// The format of a recovery copy: a heading of text lines (what the copy is,
// the file the text belongs to, its format, when the copy was written, how
// many code units follow and their checksum), an empty line, then the text's
// UTF-16 code units exactly, little-endian, so that even half a surrogate
// pair comes back. The checksum finds damage, not tampering: only the owner
// can write the copies' folder. Standard C++ alone; the front end does the
// files, the locks and the folder.

#include "core/document/textcodec.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using RecoveryTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The longest text a copy holds, in code units: the text of any file the
// editor opens, even one of nothing but LF line breaks (each becomes CR LF,
// two units).
inline constexpr long long kMaxRecoveryUnits = 2 * kMaxTextFileBytes;
// The longest heading before the text; a path of any length Linux allows fits.
inline constexpr long long kMaxRecoveryHeadingBytes = 64 * 1024;

// The limits a writer and a reader keep; smaller ones only in tests.
struct RecoveryLimits {
    std::size_t maxUnits = std::size_t(kMaxRecoveryUnits);
    std::size_t maxHeadingBytes = std::size_t(kMaxRecoveryHeadingBytes);
};

struct RecoveryCopyData {
    std::u16string text; // the code units exactly, every line break as CR LF
    std::u16string path; // the file the text belongs to (absolute); empty for a new text
    TextFileFormat format;
    RecoveryTime written{};
};

// ---- writing

enum class RecoveryWriteError { TextTooLarge, HeadingTooLong };

struct RecoveryWriting {
    std::string bytes;
    std::optional<RecoveryWriteError> error; // when set, there are no bytes
};
// The heading of a copy of `text`, up to and with the empty line after which
// the text's bytes follow; `written` is kept to the millisecond.
RecoveryWriting RecoveryCopyHeading(std::u16string_view text, std::u16string_view path,
                                           const TextFileFormat& format, RecoveryTime written,
                                           const RecoveryLimits& limits = {});
// The text as a copy holds it: its code units, little-endian.
std::string RecoveryTextBytes(std::u16string_view text);

// ---- reading

enum class RecoveryReadError {
    NotACopy,       // no heading of a copy
    HeadingDamaged, // a line or a value the writer never writes
    TooLarge,       // says it holds more than a writer keeps
    WrongSize,      // cut short or too long for what the heading says
    TextDamaged,    // the checksum does not match
};

// What the heading says, read before any of the text.
struct RecoveryHeading {
    std::size_t textOffset = 0; // where the text starts in the file
    std::size_t units = 0;
    RecoveryCopyData copy; // everything but the text
    std::string checksum;
    bool valuesValid = false; // the encoding, breaks, mark and time are ones the writer writes
};
struct RecoveryHeadingReading {
    RecoveryHeading heading;
    std::optional<RecoveryReadError> error;
};
// `start` holds the file's first bytes, at least the first
// limits.maxHeadingBytes of them (or the whole file when it is shorter);
// `fileSize` is the whole file's. A heading that reads and a size that fits
// it mean the text, fileSize - textOffset bytes, is worth reading.
RecoveryHeadingReading ReadRecoveryHeading(std::string_view start, std::uint64_t fileSize,
                                           const RecoveryLimits& limits = {});
// Checks the text's bytes (2 * units of them, from textOffset) against the
// heading: the checksum, then the heading's values.
std::optional<RecoveryReadError> CheckRecoveryText(const RecoveryHeading& heading, std::string_view textBytes);

struct RecoveryReading {
    RecoveryCopyData copy;
    std::optional<RecoveryReadError> error; // when set, there is no copy
};
// A whole copy's bytes: the heading, then the text checked and decoded.
RecoveryReading ReadRecoveryCopy(std::string_view bytes, const RecoveryLimits& limits = {});
// A whole copy, heading and text.
RecoveryWriting RecoveryCopyBytes(const RecoveryCopyData& copy, const RecoveryLimits& limits = {});
