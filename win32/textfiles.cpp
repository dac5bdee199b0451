/*
 * Moves whole text files between disk and the core's codec, turning failures into translated
 * messages. Reading goes from path to bytes to decoded text, and the two readers differ only in
 * the decoder they call. Writing encodes first, fills a temporary file, flushes and closes it, and
 * only then renames it over the target. Failures travel as message strings, so callers test for an
 * empty message instead of catching exceptions or asking for the system's last error.
 */
#include "win32/textfiles.h"

#include "core/texts/hex.h"
#include "win32/translator.h"
#include "win32/widetext.h"

#include <windows.h>

#include <optional>
#include <string_view>

namespace {
std::u16string Shown(const std::wstring& path)
{
    return U16(path);
}

// Takes digits from the right and puts each in front: 205 grows as "5", "05", "205". The do-while
// makes 0 give "0" and not an empty string.
std::u16string Number(unsigned long long value)
{
    std::u16string out;
    do {
        out.insert(out.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value != 0);
    return out;
}

std::u16string CannotOpen(const std::wstring& path, const std::u16string& reason)
{
    return Args(Tr("TextFile", "Cannot open \"%1\": %2"), {Shown(path), reason});
}

// Windows allocates the buffer and stores its address through the cast pointer, so it must be
// released with LocalFree. Inserts are ignored because no arguments are passed for them. When no
// message is found the result is empty. The line break and full stop at the end are cut so that
// callers can put the text inside their own sentence.
std::u16string SystemMessage(DWORD error)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer ? buffer : L"", length);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
        text.pop_back();
    return U16(text);
}

std::u16string DecodeErrorReason(const TextDecodeError& error)
{
    const std::u16string offset = Number(error.byteOffset);
    // The translated sentence places its parts by number, so the offset can stand before the
    // reason although it is passed second.
    const auto notUtf8 = [&](const std::u16string& what) {
        return Args(Tr("TextFile", "it is not valid UTF-8 text (byte offset %2: %1)."), {what, offset});
    };
    const auto notUtf16 = [](const std::u16string& what) {
        return Args(Tr("TextFile", "it is not valid UTF-16 text (%1)."), {what});
    };
    using Kind = TextDecodeError::Kind;
    switch (error.kind) {
    case Kind::Utf8ContinuationWithoutLead: return notUtf8(Tr("TextFile", "a continuation byte without a lead byte"));
    case Kind::Utf8Overlong: return notUtf8(Tr("TextFile", "an overlong form"));
    case Kind::Utf8AboveUnicode: return notUtf8(Tr("TextFile", "a code point above U+10FFFF"));
    case Kind::Utf8ByteNeverUsed:
        return notUtf8(Args(Tr("TextFile", "the byte 0x%1, which UTF-8 never uses"), {Hex(error.value, 2)}));
    case Kind::Utf8CutShort: return notUtf8(Tr("TextFile", "a sequence cut short by the end of the file"));
    case Kind::Utf8Incomplete: return notUtf8(Tr("TextFile", "an incomplete sequence"));
    case Kind::Utf8Surrogate: return notUtf8(Tr("TextFile", "a surrogate encoded in UTF-8"));
    case Kind::Nul: return Args(Tr("TextFile", "it is not a text file (byte offset %1: a NUL character)."), {offset});
    case Kind::Utf16OddLength:
        // The offset is that of the last byte, so the length is one more: a file of 7 bytes is
        // reported with offset 6.
        return notUtf16(Args(Tr("TextFile", "it is %1 bytes long, an odd number, so the byte at offset %2 is half a "
                                          "code unit"),
                             {Number(error.byteOffset + 1), offset}));
    case Kind::Utf16UnpairedSurrogate:
        return notUtf16(Args(Tr("TextFile", "byte offset %2: an unpaired surrogate 0x%1"), {Hex(error.value, 4), offset}));
    // Leaves the switch for the message below it, which also serves as the function's final
    // return.
    case Kind::Utf16WithoutMark: break;
    }
    return Tr("TextFile", "it looks like UTF-16 text without a byte-order mark (every other byte is mostly NUL), "
                          "which cannot be told apart from other text. Save it as UTF-8, or as UTF-16 with a "
                          "byte-order mark.");
}

// The whole file's bytes, or the message for the user.
std::optional<std::string> ReadBytes(const std::wstring& path, std::u16string& error)
{
    // Asked first because opening a folder this way fails with an access error, which would tell
    // the user nothing about the real cause.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        error = CannotOpen(path, Tr("TextFile", "it is a folder, not a file."));
        return std::nullopt;
    }
    // Sharing for write lets a file be read while another program has it open for writing,
    // provided that program shares it for reading.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = CannotOpen(path, SystemMessage(GetLastError()) + u".");
        return std::nullopt;
    }
    LARGE_INTEGER size{};
    GetFileSizeEx(file, &size);
    // Checked before the buffer is allocated, so a huge file costs no memory; the limit also keeps
    // the size within the DWORD that ReadFile takes.
    if (size.QuadPart > kMaxTextFileBytes) {
        CloseHandle(file);
        error = CannotOpen(path, Args(Tr("TextFile", "it is larger than 64 MiB (%1 bytes), the most this editor opens."),
                                      {Number(static_cast<unsigned long long>(size.QuadPart))}));
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    // An empty file needs no read and counts as success.
    const bool ok = bytes.empty() || ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    // Taken before CloseHandle, which may change the last error.
    const DWORD readError = GetLastError();
    CloseHandle(file);
    if (!ok) {
        error = Args(Tr("TextFile", "Cannot read \"%1\": %2."), {Shown(path), SystemMessage(readError)});
        return std::nullopt;
    }
    // The file may have become shorter since its size was asked; the zeros that were not
    // overwritten must not reach the decoder as NUL characters.
    bytes.resize(read);
    return bytes;
}

// On a decoding error the text stays empty and the format keeps its default, so the error has to
// be tested before either is used.
TextFileReading ReadingOf(const std::wstring& path, const DecodedText& decoded)
{
    TextFileReading reading;
    if (decoded.error) {
        reading.notUtf8 = decoded.error->IsUtf8Error();
        reading.error = CannotOpen(path, DecodeErrorReason(*decoded.error));
        return reading;
    }
    reading.text = decoded.text;
    reading.format = decoded.format;
    return reading;
}
} // namespace

// When the bytes cannot be read, the message is already in the reading and notUtf8 stays false:
// another encoding would not help. Otherwise a new reading is built from the decoded bytes.
TextFileReading ReadTextFile(const std::wstring& path)
{
    TextFileReading reading;
    const std::optional<std::string> bytes = ReadBytes(path, reading.error);
    if (!bytes)
        return reading;
    return ReadingOf(path, DecodeTextFile(*bytes));
}

// Takes the same path with the decoder chosen by the caller's choice of function; the file is read
// from disk again, so it may differ from what an earlier attempt saw.
TextFileReading ReadWindows1252File(const std::wstring& path)
{
    TextFileReading reading;
    const std::optional<std::string> bytes = ReadBytes(path, reading.error);
    if (!bytes)
        return reading;
    return ReadingOf(path, DecodeWindows1252(*bytes));
}

std::u16string WriteTextFile(const std::wstring& path, const std::u16string& text, const TextFileFormat& format)
{
    const auto cannotSave = [&](const std::u16string& reason) {
        return Args(Tr("TextFile", "Cannot save \"%1\": %2"), {Shown(path), reason + Tr("TextFile", ". Nothing was saved.")});
    };
    // Caught before anything is written, so a folder's name never leads to a temporary file beside
    // it.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Args(Tr("TextFile", "Cannot save \"%1\": %2"),
                    {Shown(path), Tr("TextFile", "it is a folder, not a file. Nothing was saved.")});
    const std::string bytes = EncodeTextFile(text, format);
    // In the same folder as the target, so the rename stays on one volume. One left by an
    // interrupted save is overwritten by CREATE_ALWAYS.
    const std::wstring temporary = path + L".mirong-saving";
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return cannotSave(SystemMessage(GetLastError()));
    DWORD written = 0;
    // A count below the size is a failure too, so a partly written file is never renamed over the
    // old one. With no bytes, the newly created empty file is already complete.
    const bool wrote = bytes.empty()
                       || (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)
                           && written == bytes.size());
    const DWORD writeError = GetLastError();
    // The bytes reach the disk before the rename makes them the file: a
    // power cut then leaves the old file or the new one, never an empty one.
    const bool flushed = wrote && FlushFileBuffers(file);
    // Opened without sharing, so it must be closed before the file can be deleted or renamed.
    CloseHandle(file);
    if (!wrote || !flushed) {
        DeleteFileW(temporary.c_str());
        return cannotSave(SystemMessage(wrote ? GetLastError() : writeError));
    }
    if (!MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Kept before the deletion, which may replace the last error.
        const DWORD moveError = GetLastError();
        DeleteFileW(temporary.c_str());
        return cannotSave(SystemMessage(moveError));
    }
    return {};
}
