/*
 * Turns a file on disk into a string plus the format it was stored in, and writes such a string
 * back in a given format. Reading gathers the raw bytes under a size limit, hands them to a
 * decoder and converts either the decoded text or the refusal, which becomes an exception with a
 * translated message. Writing runs the other way: the text is checked, encoded whole in memory and
 * then put in place of the old file in one step. Failures found here leave as exceptions, and the
 * helpers that raise them never return. No state is kept between calls.
 */
#include "qt/textfile.h"

#include "qt/errors.h"
#include "qt/textdata.h"
#include "qt/translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

using Encoding = TextFileFormat::Encoding;
using Kind = TextDecodeError::Kind;

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

[[noreturn]] void CannotOpen(const QString& path, const QString& reason)
{
    // Both values go into one arg call, which fills the places in a single pass. A path such as
    // "a%2.txt" therefore keeps its "%2"; chained calls would put the reason there.
    throw PlatformError(Translated("TextFile", "Cannot open \"%1\": %2").arg(Shown(path), reason));
}

[[noreturn]] void NotUtf8(const QString& path, const QString& what, qsizetype offset)
{
    // Invalid UTF-8 gets an exception type of its own, so a caller can tell it from the other
    // reasons a file cannot be opened.
    throw NotUtf8Error(Translated("TextFile", "Cannot open \"%1\": %2")
                       .arg(Shown(path), Translated("TextFile", "it is not valid UTF-8 text (byte offset %2: %1).")
                                             .arg(what, QString::number(offset))));
}

[[noreturn]] void NotUtf16(const QString& path, const QString& what)
{
    CannotOpen(path, Translated("TextFile", "it is not valid UTF-16 text (%1).").arg(what));
}

[[noreturn]] void CannotSave(const QString& path, const QString& reason)
{
    throw PlatformError(Translated("TextFile", "Cannot save \"%1\": %2").arg(Shown(path), reason));
}

QString Hex(uint value, int digits)
{
    // Pads with zeros to at least the given digits and cuts nothing off: 0xA with 2 digits gives
    // "0A".
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

std::string_view ViewOfBytes(const QByteArray& bytes)
{
    // The view borrows the array's memory, so the array must outlive every use of it.
    return {bytes.constData(), size_t(bytes.size())};
}

// Says in the user's words why the decoder refused the file.
[[noreturn]] void Refuse(const QString& path, const TextDecodeError& error)
{
    const auto offset = qsizetype(error.byteOffset);
    // The cases need no break because the helpers they call always throw. Only the last kind
    // leaves the switch, for the message below it, so no path returns to the caller.
    switch (error.kind) {
    case Kind::Utf8ContinuationWithoutLead:
        NotUtf8(path, Translated("TextFile", "a continuation byte without a lead byte"), offset);
    case Kind::Utf8Overlong:
        NotUtf8(path, Translated("TextFile", "an overlong form"), offset);
    case Kind::Utf8AboveUnicode:
        NotUtf8(path, Translated("TextFile", "a code point above U+10FFFF"), offset);
    case Kind::Utf8ByteNeverUsed:
        NotUtf8(path, Translated("TextFile", "the byte 0x%1, which UTF-8 never uses").arg(Hex(error.value, 2)), offset);
    case Kind::Utf8CutShort:
        NotUtf8(path, Translated("TextFile", "a sequence cut short by the end of the file"), offset);
    case Kind::Utf8Incomplete:
        NotUtf8(path, Translated("TextFile", "an incomplete sequence"), offset);
    case Kind::Utf8Surrogate:
        NotUtf8(path, Translated("TextFile", "a surrogate encoded in UTF-8"), offset);
    case Kind::Nul:
        CannotOpen(path, Translated("TextFile", "it is not a text file (byte offset %1: a NUL character).").arg(offset));
    case Kind::Utf16OddLength:
        // The length is worked out from the offset, which must be that of the last byte: offset 6
        // is reported as 7 bytes long.
        NotUtf16(path, Translated("TextFile", "it is %1 bytes long, an odd number, so the byte at offset %2 is half a code unit")
                           .arg(QString::number(offset + 1), QString::number(offset)));
    case Kind::Utf16UnpairedSurrogate:
        NotUtf16(path, Translated("TextFile", "byte offset %2: an unpaired surrogate 0x%1")
                           .arg(Hex(error.value, 4), QString::number(offset)));
    case Kind::Utf16WithoutMark:
        break;
    }
    CannotOpen(path, Translated("TextFile", "it looks like UTF-16 text without a byte-order mark (every other byte "
                                          "is mostly NUL), which cannot be told apart from other text. Save it "
                                          "as UTF-8, or as UTF-16 with a byte-order mark."));
}

TextFileContents Contents(const QString& path, DecodedText decoded)
{
    // The error has to be looked at first; past this point the text is known to have been
    // accepted.
    if (decoded.error)
        Refuse(path, *decoded.error);
    return {ToQString(decoded.text), decoded.format};
}

QByteArray ReadAllBytes(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        CannotOpen(path, Translated("TextFile", "it is a folder, not a file."));
    // A missing file passes this test on purpose, so that opening it below fails with the system's
    // own reason. Pipes and devices stop here, before an open or read that might block or never
    // end.
    if (info.exists() && !info.isFile())
        CannotOpen(path, Translated("TextFile", "it is not a regular file."));
    // Takes the size as text, since the second caller knows only a lower bound.
    auto tooLarge = [&](const QString& size) {
        CannotOpen(path, Translated("TextFile", "it is larger than 64 MiB (%1 bytes), the most this editor opens.").arg(size));
    };
    if (info.size() > kMaxTextFileBytes)
        tooLarge(QString::number(info.size()));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        CannotOpen(path, file.errorString() + u'.');
    // The size told beforehand may be wrong (files the kernel makes up claim
    // none) or the file may grow meanwhile, so the limit holds while reading.
    QByteArray bytes;
    // Only a hint: a file that claims 0 bytes still grows the array as chunks are appended.
    bytes.reserve(info.size());
    char chunk[64 * 1024];
    for (;;) {
        const qint64 count = file.read(chunk, sizeof chunk);
        if (count < 0)
            throw PlatformError(Translated("TextFile", "Cannot read \"%1\": %2.").arg(Shown(path), file.errorString()));
        if (count == 0)
            break;
        bytes.append(chunk, count);
        // Tested after each chunk, so at most one chunk (64 KiB) beyond the limit is ever held. A
        // file of exactly the limit is accepted.
        if (bytes.size() > kMaxTextFileBytes)
            tooLarge(Translated("TextFile", "more than %1").arg(kMaxTextFileBytes));
    }
    return bytes;
}

} // namespace

TextFileContents ReadTextFile(const QString& path)
{
    // The temporary byte array lives until the end of the full expression, so the view into it
    // holds through decoding and Contents.
    return Contents(path, DecodeTextFile(ViewOfBytes(ReadAllBytes(path))));
}

TextFileContents ReadWindows1252File(const QString& path)
{
    return Contents(path, DecodeWindows1252(ViewOfBytes(ReadAllBytes(path))));
}

void WriteTextFile(const QString& path, const QString& textWithCrLf, const TextFileFormat& format)
{
    // Checked before the disk is touched, and before encoding, which thus never meets half a pair.
    if (const auto unpaired = FindUnpairedSurrogate(ViewOf(textWithCrLf)))
        CannotSave(path, Translated("TextFile", "the text holds half of a surrogate pair (U+%1) at %2, which cannot be "
                                                "written as %3. Nothing was saved.")
                             .arg(Hex(unpaired->unit, 4),
                                  Translated("TextFile", "line %1, column %2")
                                      .arg(qsizetype(unpaired->line))
                                      .arg(qsizetype(unpaired->column)),
                                  format.encoding == Encoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("UTF-16")));
    const std::string bytes = EncodeTextFile(ViewOf(textWithCrLf), format);

    // QSaveFile writes a new file beside the old one and puts it in place
    // only once it is whole, so a failure leaves the old file as it was.
    // QSaveFile refuses a folder too, but in words of its own.
    if (QFileInfo(path).isDir())
        CannotSave(path, Translated("TextFile", "it is a folder, not a file. Nothing was saved."));
    // If an exception leaves the function before commit, the destructor discards the unfinished
    // new file.
    QSaveFile file(path);
    auto failed = [&](const QString& reason) { CannotSave(path, reason + Translated("TextFile", ". Nothing was saved.")); };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failed(file.errorString());
    // A write the system cuts short (a full disk) reports no reason; the next
    // one fails outright with it.
    const auto size = qint64(bytes.size());
    // A write may take fewer bytes than offered: of 100 bytes, 60 may go first, then the 40 from
    // offset 60. With no bytes the loop is skipped and commit leaves an empty file.
    for (qint64 written = 0; written < size;) {
        const qint64 count = file.write(bytes.data() + written, size - written);
        // Zero counts as failure too, or the loop would never advance.
        if (count <= 0)
            failed(file.errorString());
        written += count;
    }
    if (!file.commit())
        failed(file.errorString());
}
