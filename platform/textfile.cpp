#include "platform/textfile.h"

#include "platform/errors.h"
#include "platform/translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

using Encoding = TextFileFormat::Encoding;
using LineBreak = TextFileFormat::LineBreak;

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

[[noreturn]] void CannotOpen(const QString& path, const QString& reason)
{
    throw EPlatformError(Translated("TextFile", "Cannot open \"%1\": %2").arg(Shown(path), reason));
}

[[noreturn]] void NotUtf8(const QString& path, const QString& what, qsizetype offset)
{
    throw ENotUtf8(Translated("TextFile", "Cannot open \"%1\": %2")
                       .arg(Shown(path), Translated("TextFile", "it is not valid UTF-8 text (byte offset %2: %1).")
                                             .arg(what, QString::number(offset))));
}

// Text in UTF-16 has a NUL in every other byte while it stays in Latin.
bool LooksLikeUtf16(const QByteArray& bytes)
{
    qsizetype nulAtEven = 0;
    qsizetype nulAtOdd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == 0)
            ++(i % 2 == 0 ? nulAtEven : nulAtOdd);
    }
    // Code units are whole, and the other half of each is mostly not NUL.
    const qsizetype half = bytes.size() / 2;
    if (half == 0 || bytes.size() % 2 != 0)
        return false;
    return (2 * nulAtOdd > half && 2 * nulAtEven < half) || (2 * nulAtEven > half && 2 * nulAtOdd < half);
}

[[noreturn]] void NotUtf16(const QString& path, const QString& what)
{
    CannotOpen(path, Translated("TextFile", "it is not valid UTF-16 text (%1).").arg(what));
}

[[noreturn]] void HoldsNul(const QString& path, qsizetype offset)
{
    CannotOpen(path, Translated("TextFile", "it is not a text file (byte offset %1: a NUL character).").arg(offset));
}

[[noreturn]] void CannotSave(const QString& path, const QString& reason)
{
    throw EPlatformError(Translated("TextFile", "Cannot save \"%1\": %2").arg(Shown(path), reason));
}

QString Hex(uint value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

// Says why bytes that QStringDecoder refused, or that hold a NUL, are not
// text: the first byte that is not part of a well-formed sequence, with the
// offset of the sequence it starts or belongs to, or the first NUL before it.
[[noreturn]] void RejectUtf8(const QByteArray& bytes, qsizetype start, const QString& path)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype i = start;
    while (i < size) {
        const uchar lead = data[i];
        if (lead == 0)
            HoldsNul(path, i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The length a lead byte announces, and the range its second byte must
        // fall in: narrower than 80..BF where the wider range would allow an
        // overlong form, a surrogate or a code point past U+10FFFF.
        int length = 0;
        uchar low = 0x80;
        uchar high = 0xBF;
        if (lead < 0xC0)
            NotUtf8(path, Translated("TextFile", "a continuation byte without a lead byte"), i);
        else if (lead < 0xC2)
            NotUtf8(path, Translated("TextFile", "an overlong form"), i);
        else if (lead < 0xE0)
            length = 2;
        else if (lead < 0xF0) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead < 0xF5) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else if (lead < 0xF8)
            NotUtf8(path, Translated("TextFile", "a code point above U+10FFFF"), i);
        else
            NotUtf8(path, Translated("TextFile", "the byte 0x%1, which UTF-8 never uses").arg(Hex(lead, 2)), i);

        for (int k = 1; k < length; ++k) {
            if (i + k >= size)
                NotUtf8(path, Translated("TextFile", "a sequence cut short by the end of the file"), i);
            const uchar next = data[i + k];
            if (next < 0x80 || next > 0xBF)
                NotUtf8(path, Translated("TextFile", "an incomplete sequence"), i);
            if (k == 1 && next < low)
                NotUtf8(path, Translated("TextFile", "an overlong form"), i);
            if (k == 1 && next > high)
                NotUtf8(path, lead == 0xED ? Translated("TextFile", "a surrogate encoded in UTF-8")
                                           : Translated("TextFile", "a code point above U+10FFFF"),
                        i);
        }
        i += length;
    }
    // Qt refused what this walk takes for UTF-8; the file is refused all the
    // same rather than opened with replacement characters.
    throw ENotUtf8(Translated("TextFile", "Cannot open \"%1\": %2")
                       .arg(Shown(path), Translated("TextFile", "it is not valid UTF-8 text.")));
}

// Decodes strictly: a file that is not well-formed UTF-8 or holds a NUL is
// refused. The walk that says where runs only then.
QString DecodeUtf8(const QByteArray& bytes, qsizetype start, const QString& path)
{
    // A second byte-order mark is a character of the text.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(QByteArrayView(bytes).sliced(start));
    if (decoder.hasError() || bytes.indexOf('\0', start) >= 0)
        RejectUtf8(bytes, start, path);
    return text;
}

QString DecodeUtf16(const QByteArray& bytes, bool bigEndian, const QString& path)
{
    constexpr qsizetype markSize = 2;
    const qsizetype size = bytes.size();
    if ((size - markSize) % 2 != 0)
        NotUtf16(path, Translated("TextFile", "it is %1 bytes long, an odd number, so the byte at offset %2 is half a code unit")
                           .arg(QString::number(size), QString::number(size - 1)));
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    auto unitAt = [&](qsizetype offset) {
        return bigEndian ? char16_t(data[offset] << 8 | data[offset + 1])
                         : char16_t(data[offset + 1] << 8 | data[offset]);
    };
    QString text;
    text.resize((size - markSize) / 2);
    QChar* out = text.data();
    for (qsizetype offset = markSize; offset < size; offset += 2, ++out) {
        const char16_t unit = unitAt(offset);
        if (unit == 0)
            HoldsNul(path, offset);
        const bool pairedHigh = QChar::isHighSurrogate(unit) && offset + 2 < size
                                && QChar::isLowSurrogate(unitAt(offset + 2));
        if (QChar::isSurrogate(unit) && !pairedHigh)
            NotUtf16(path, Translated("TextFile", "byte offset %2: an unpaired surrogate 0x%1")
                               .arg(Hex(unit, 4), QString::number(offset)));
        *out = QChar(unit);
        if (pairedHigh) {
            offset += 2;
            *++out = QChar(unitAt(offset));
        }
    }
    return text;
}

// Turns every CR LF, LF and lone CR into CR LF and tells which came first.
QString WithCrLf(const QString& text, LineBreak& firstBreak)
{
    bool foundBreak = false;
    QString result;
    result.reserve(text.size() + text.size() / 16);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            result += c;
            continue;
        }
        LineBreak kind = LineBreak::LF;
        if (c == u'\r') {
            kind = i + 1 < size && text[i + 1] == u'\n' ? LineBreak::CRLF : LineBreak::CR;
            if (kind == LineBreak::CRLF)
                ++i;
        }
        if (!foundBreak) {
            firstBreak = kind;
            foundBreak = true;
        }
        result += u"\r\n";
    }
    if (!foundBreak)
        firstBreak = LineBreak::LF;
    return result;
}

QByteArray ReadAllBytes(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        CannotOpen(path, Translated("TextFile", "it is a folder, not a file."));
    if (info.exists() && !info.isFile())
        CannotOpen(path, Translated("TextFile", "it is not a regular file."));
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
    bytes.reserve(info.size());
    char chunk[64 * 1024];
    for (;;) {
        const qint64 count = file.read(chunk, sizeof chunk);
        if (count < 0)
            throw EPlatformError(Translated("TextFile", "Cannot read \"%1\": %2.").arg(Shown(path), file.errorString()));
        if (count == 0)
            break;
        bytes.append(chunk, count);
        if (bytes.size() > kMaxTextFileBytes)
            tooLarge(Translated("TextFile", "more than %1").arg(kMaxTextFileBytes));
    }
    return bytes;
}

// Where the text holds half a surrogate pair, as "line L, column C".
QString UnpairedSurrogatePlace(const QString& text, char16_t& unit)
{
    qsizetype line = 1;
    qsizetype column = 1;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i, ++column) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            unit = c.unicode();
            return Translated("TextFile", "line %1, column %2").arg(line).arg(column);
        } else if (c == u'\n' || (c == u'\r' && (i + 1 == size || text[i + 1] != u'\n'))) {
            ++line;
            column = 0;
        } else if (c == u'\r') {
            --column; // the CR of a CR LF
        }
    }
    return {};
}

QByteArray Encode(const QString& text, Encoding encoding, bool utf8Mark)
{
    QByteArray bytes;
    if (encoding == Encoding::Utf8) {
        if (utf8Mark)
            bytes = QByteArrayLiteral("\xEF\xBB\xBF");
        bytes += text.toUtf8(); // exact: the text has no unpaired surrogate
        return bytes;
    }
    const bool bigEndian = encoding == Encoding::Utf16BE;
    bytes.resize(2 * (text.size() + 1));
    char* out = bytes.data();
    auto put = [&](char16_t unit) {
        *out++ = char(bigEndian ? unit >> 8 : unit & 0xFF);
        *out++ = char(bigEndian ? unit & 0xFF : unit >> 8);
    };
    put(0xFEFF);
    for (QChar c : text)
        put(c.unicode());
    return bytes;
}

} // namespace

TextFileContents ReadTextFile(const QString& path)
{
    const QByteArray bytes = ReadAllBytes(path);
    TextFileContents contents;
    TextFileFormat& format = contents.format;
    QString decoded;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        format.byteOrderMark = true;
        decoded = DecodeUtf8(bytes, 3, path);
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool bigEndian = bytes.startsWith("\xFE\xFF");
        format.encoding = bigEndian ? Encoding::Utf16BE : Encoding::Utf16LE;
        format.byteOrderMark = true;
        decoded = DecodeUtf16(bytes, bigEndian, path);
    } else {
        if (LooksLikeUtf16(bytes))
            CannotOpen(path, Translated("TextFile", "it looks like UTF-16 text without a byte-order mark (every other byte "
                                                  "is mostly NUL), which cannot be told apart from other text. Save it "
                                                  "as UTF-8, or as UTF-16 with a byte-order mark."));
        decoded = DecodeUtf8(bytes, 0, path);
    }
    contents.text = WithCrLf(decoded, format.lineBreak);
    return contents;
}

TextFileContents ReadWindows1252File(const QString& path)
{
    const QByteArray bytes = ReadAllBytes(path);
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        HoldsNul(path, nul);
    QStringDecoder decoder("windows-1252", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        CannotOpen(path, Translated("TextFile", "this system cannot read Windows-1252 text."));
    const QString decoded = decoder(bytes);
    TextFileContents contents;
    contents.text = WithCrLf(decoded, contents.format.lineBreak);
    return contents;
}

void WriteTextFile(const QString& path, const QString& textWithCrLf, const TextFileFormat& format)
{
    char16_t unit = 0;
    const QString place = UnpairedSurrogatePlace(textWithCrLf, unit);
    if (!place.isEmpty())
        CannotSave(path, Translated("TextFile", "the text holds half of a surrogate pair (U+%1) at %2, which cannot be "
                                                "written as %3. Nothing was saved.")
                             .arg(Hex(unit, 4), place,
                                  format.encoding == Encoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("UTF-16")));

    QString text = textWithCrLf;
    if (format.lineBreak == LineBreak::LF)
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    else if (format.lineBreak == LineBreak::CR)
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    const QByteArray bytes = Encode(text, format.encoding, format.byteOrderMark);

    // QSaveFile writes a new file beside the old one and puts it in place
    // only once it is whole, so a failure leaves the old file as it was.
    // QSaveFile refuses a folder too, but in words of its own.
    if (QFileInfo(path).isDir())
        CannotSave(path, Translated("TextFile", "it is a folder, not a file. Nothing was saved."));
    QSaveFile file(path);
    auto failed = [&](const QString& reason) { CannotSave(path, reason + Translated("TextFile", ". Nothing was saved.")); };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failed(file.errorString());
    // A write the system cuts short (a full disk) reports no reason; the next
    // one fails outright with it.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            failed(file.errorString());
        written += count;
    }
    if (!file.commit())
        failed(file.errorString());
}
