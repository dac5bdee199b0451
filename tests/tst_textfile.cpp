// Opening and saving text files: every encoding and line-break style survives
// a read, an edit and a save byte for byte; bad files are refused and failed
// saves leave the old file whole, each with a message that names the file.

#include "qt/errors.h"
#include "qt/textfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

using Encoding = TextFileFormat::Encoding;
using LineBreak = TextFileFormat::LineBreak;

namespace {

// Bytes from a literal that may hold NULs.
template <std::size_t N>
QByteArray Bytes(const char (&literal)[N])
{
    // The size of a string literal includes its closing NUL, so one byte is taken off. NULs inside
    // stay: Bytes("ab\0c") gives four bytes.
    return QByteArray(literal, N - 1);
}

// The code units as they are (QString::fromUtf16 would drop a leading U+FEFF).
QString Text(std::u16string_view units)
{
    // The length is passed along, so nothing is scanned for a terminator and no unit is
    // interpreted.
    return QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size()));
}

// Batak HA, the character every round trip appends after a new line.
const QString kAppended = Text(u"\r\n\u1BC2");
// The same HA in UTF-8. The UTF-16 rows spell it out instead, as C2 1B or 1B C2.
const QByteArray kAppendedUtf8 = Bytes("\xE1\xAF\x82");

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields a marker instead of a failure, so a snapshot can include
    // one whose read permission was taken away.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<unreadable>");
    return file.readAll();
}

// Replaces whatever the file held. The check macros leave a function with a plain return, so this
// helper has to be void.
void PutFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Everything under a folder: each entry's path with a file's bytes, to see
// that a failed save neither touched the old file nor left anything behind.
QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    // Hidden and System bring in dot files, FIFOs and dangling links, so a temporary file left by
    // a failed save shows up whatever its name.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // Only regular files are opened. Opening the FIFO of one case here would block the test
        // just as reading it would.
        entries[path] = info.isFile() ? FileBytes(path) : QByteArrayLiteral("<not a file>");
    }
    return entries;
}

// Sets or clears the immutable flag of a folder. Returns false if the folder cannot be opened, or
// if the file system or missing privileges refuse the change, and the caller then skips its case.
bool SetImmutable(const QString& folder, bool immutable)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Only one bit changes. The flags are read first and written back whole, so the folder's
        // other attributes survive.
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

bool IsRoot()
{
    // The effective user counts, since that is whose rights apply when files are opened.
    return ::geteuid() == 0;
}

// One bad file or failing save, set up in a fresh folder.
struct Scene {
    QString path;          // the file read or saved
    bool save = false;
    QString text;          // what a save writes
    TextFileFormat format; // how a save writes it
    QString skip;          // why this case cannot be staged here
    // Empty when there is nothing to put back. It runs after the read or save and before the
    // temporary folder is deleted.
    std::function<void()> undo; // put back what staging changed outside the file
};
using Stage = Scene (*)(const QString& folder);

// Touches nothing on disk; the path may be missing or no file at all.
Scene Reading(const QString& path)
{
    Scene scene;
    scene.path = path;
    return scene;
}

Scene Saving(const QString& path, const QString& text, Encoding encoding = Encoding::Utf8)
{
    Scene scene = Reading(path);
    scene.save = true;
    scene.text = text;
    // Only the encoding is chosen here; the mark and the line break keep the defaults of
    // TextFileFormat.
    scene.format.encoding = encoding;
    return scene;
}

// The path stays empty, so the test must look at the skip reason before it uses any other field.
Scene Skipped(const QString& reason)
{
    Scene scene;
    scene.skip = reason;
    return scene;
}

Scene ReadOf(const QString& folder, const QByteArray& bytes)
{
    const QString path = folder + QStringLiteral("/bad.txt");
    PutFile(path, bytes);
    return Reading(path);
}

// A save over an old file in its own subfolder.
Scene SaveOver(const QString& folder, const QString& text, Encoding encoding = Encoding::Utf8)
{
    // The subfolder lets a case remove or lock the file's folder while the temporary folder around
    // it stays usable.
    QDir(folder).mkdir(QStringLiteral("saved"));
    const QString path = folder + QStringLiteral("/saved/old.txt");
    PutFile(path, Bytes("the old text\nstays\n"));
    return Saving(path, text, encoding);
}

// A file larger than the editor opens, without writing its bytes.
Scene SparseOf(const QString& folder, qint64 size)
{
    const QString path = folder + QStringLiteral("/huge.txt");
    QFile file(path);
    // Growing an empty file by resize leaves a hole that reads as zeros, so 64 MiB cost hardly any
    // disk space or time where sparse files are supported.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return Skipped(QStringLiteral("cannot make a sparse file: ") + file.errorString());
    return Reading(path);
}

// For files only the kernel can provide. The second argument finishes the sentence "... is not
// here, so ..." in the skip message.
Scene SystemFile(const QString& path, const char* why)
{
    if (!QFileInfo::exists(path))
        return Skipped(path + QStringLiteral(" is not here, so ") + QLatin1String(why));
    return Reading(path);
}

} // namespace

// Lets a function pointer travel through a test data column. It has to stand at global scope,
// outside the unnamed namespace. The lambdas in the rows capture nothing, which is what allows
// their conversion to Stage.
Q_DECLARE_METATYPE(Stage)

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one of the same name plus _data, and runs it once for every
    // row that one adds.
    void roundTrip_data();
    void roundTrip();
    void badFilesAndFailingSaves_data();
    void badFilesAndFailingSaves();
};

void TestTextFile::roundTrip_data()
{
    // Each row streams its values in the order of these columns and with exactly these types;
    // QFETCH later finds them by name.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<LineBreak>("lineBreak");
    QTest::addColumn<QByteArray>("saved"); // after appending CR LF and HA

    // In memory every break is CR LF, whatever the file uses. The file's LF comes back on saving,
    // so the appended CR LF and HA turn into one LF and three bytes.
    QTest::newRow("UTF-8, LF") << Bytes("a\nb\n") << Text(u"a\r\nb\r\n") << Encoding::Utf8 << false
                               << LineBreak::LF << Bytes("a\nb\n\n") + kAppendedUtf8;
    // The literal is split after the mark because a hex escape takes every hex digit that follows:
    // \xBFa would be read as one escape. Other rows split theirs for the same reason.
    QTest::newRow("UTF-8 with mark, CR LF")
        << Bytes("\xEF\xBB\xBF" "a\r\nb") << Text(u"a\r\nb") << Encoding::Utf8 << true << LineBreak::CRLF
        << Bytes("\xEF\xBB\xBF" "a\r\nb\r\n") + kAppendedUtf8;
    QTest::newRow("UTF-8, CR") << Bytes("a\rb\r") << Text(u"a\r\nb\r\n") << Encoding::Utf8 << false
                               << LineBreak::CR << Bytes("a\rb\r\r") + kAppendedUtf8;
    QTest::newRow("UTF-16 LE, CR LF")
        << Bytes("\xFF\xFE" "a\0\r\0\n\0b\0") << Text(u"a\r\nb") << Encoding::Utf16LE << true << LineBreak::CRLF
        << Bytes("\xFF\xFE" "a\0\r\0\n\0b\0\r\0\n\0\xC2\x1B");
    QTest::newRow("UTF-16 BE, LF")
        << Bytes("\xFE\xFF" "\0a\0\n\0b") << Text(u"a\r\nb") << Encoding::Utf16BE << true << LineBreak::LF
        << Bytes("\xFE\xFF" "\0a\0\n\0b\0\n\x1B\xC2");
    QTest::newRow("UTF-16 LE, CR") << Bytes("\xFF\xFE" "a\0\r\0") << Text(u"a\r\n") << Encoding::Utf16LE << true
                                   << LineBreak::CR << Bytes("\xFF\xFE" "a\0\r\0\r\0\xC2\x1B");
    // With no mark and no break to go by, the expected format is UTF-8 without a mark and LF, and
    // the appended text is saved that way.
    QTest::newRow("empty file") << QByteArray() << QString() << Encoding::Utf8 << false << LineBreak::LF
                                << Bytes("\n") + kAppendedUtf8;
    // The mark is kept in the format and not in the text, so the text is empty and yet the mark
    // returns on saving.
    QTest::newRow("UTF-8 mark alone") << Bytes("\xEF\xBB\xBF") << QString() << Encoding::Utf8 << true
                                      << LineBreak::LF << Bytes("\xEF\xBB\xBF\n") + kAppendedUtf8;
    QTest::newRow("UTF-16 mark alone") << Bytes("\xFE\xFF") << QString() << Encoding::Utf16BE << true
                                       << LineBreak::LF << Bytes("\xFE\xFF\0\n\x1B\xC2");
    // A second mark is a character of the text (zero width no-break space).
    QTest::newRow("UTF-8 mark twice")
        << Bytes("\xEF\xBB\xBF\xEF\xBB\xBFx") << Text(u"\uFEFFx") << Encoding::Utf8 << true << LineBreak::LF
        << Bytes("\xEF\xBB\xBF\xEF\xBB\xBFx\n") + kAppendedUtf8;
    // The first break sets the style; every break becomes CR LF.
    QTest::newRow("mixed breaks, CR LF first")
        << Bytes("a\r\nb\nc\rd") << Text(u"a\r\nb\r\nc\r\nd") << Encoding::Utf8 << false << LineBreak::CRLF
        << Bytes("a\r\nb\r\nc\r\nd\r\n") + kAppendedUtf8;
    // The first CR is followed by another CR, so it is a break by itself and sets the style. The
    // CR LF after it is one break, not two, hence two breaks in the text and CR CR in the saved
    // file.
    QTest::newRow("CR before CR LF") << Bytes("a\r\r\nb") << Text(u"a\r\n\r\nb") << Encoding::Utf8 << false
                                     << LineBreak::CR << Bytes("a\r\rb\r") + kAppendedUtf8;

    // Batak beside characters beyond U+FFFF: the first and last code points
    // past the BMP and an emoji, each one surrogate pair in the text.
    const QString batakAndBeyond = Text(u"\u1BD8\u1BEE\U00010000\r\n\U0001F600\u1BC0\U0010FFFF");
    QTest::newRow("beyond U+FFFF, UTF-8")
        << Bytes("\xE1\xAF\x98\xE1\xAF\xAE\xF0\x90\x80\x80\n\xF0\x9F\x98\x80\xE1\xAF\x80\xF4\x8F\xBF\xBF")
        << batakAndBeyond << Encoding::Utf8 << false << LineBreak::LF
        << Bytes("\xE1\xAF\x98\xE1\xAF\xAE\xF0\x90\x80\x80\n\xF0\x9F\x98\x80\xE1\xAF\x80\xF4\x8F\xBF\xBF\n")
               + kAppendedUtf8;
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, give D83D and its lower ten,
    // 0x200, give DE00, stored here as 3D D8 00 DE.
    QTest::newRow("beyond U+FFFF, UTF-16 LE")
        << Bytes("\xFF\xFE\xD8\x1B\xEE\x1B\x00\xD8\x00\xDC\r\0\n\0\x3D\xD8\x00\xDE\xC0\x1B\xFF\xDB\xFF\xDF")
        << batakAndBeyond << Encoding::Utf16LE << true << LineBreak::CRLF
        << Bytes("\xFF\xFE\xD8\x1B\xEE\x1B\x00\xD8\x00\xDC\r\0\n\0\x3D\xD8\x00\xDE\xC0\x1B\xFF\xDB\xFF\xDF"
                 "\r\0\n\0\xC2\x1B");
    QTest::newRow("beyond U+FFFF, UTF-16 BE")
        << Bytes("\xFE\xFF\x1B\xD8\x1B\xEE\xD8\x00\xDC\x00\0\r\xD8\x3D\xDE\x00\x1B\xC0\xDB\xFF\xDF\xFF")
        << batakAndBeyond << Encoding::Utf16BE << true << LineBreak::CR
        << Bytes("\xFE\xFF\x1B\xD8\x1B\xEE\xD8\x00\xDC\x00\0\r\xD8\x3D\xDE\x00\x1B\xC0\xDB\xFF\xDF\xFF\0\r\x1B\xC2");

    // The code points the editor composes syllables with: U+1BF4 and
    // U+1C00..U+1C23, one per line.
    QByteArray composedUtf8 = Bytes("\xE1\xAF\xB4");
    // Begins with the big-endian mark, which is part of the file but not of the expected text.
    QByteArray composedUtf16 = Bytes("\xFE\xFF\x1B\xF4");
    QString composed = Text(u"\u1BF4");
    // In UTF-8 these 36 code points differ only in the last byte, which runs from 0x80 to 0xA3 and
    // so never carries into the byte before.
    for (char16_t code = 0x1C00; code <= 0x1C23; ++code) {
        composedUtf8 += '\n' + Bytes("\xE1\xB0") + char(0x80 + (code - 0x1C00));
        // The low byte runs from 0x00 to 0x23 and passes 0x0A and 0x0D on the way. U+1C0A is
        // stored as 1C 0A, so a reader that looked for breaks in bytes instead of code units would
        // split the text here. Adding a char, not a string, keeps the zero byte of U+1C00.
        composedUtf16 += Bytes("\0\n\x1C") + char(code - 0x1C00);
        composed += Text(u"\r\n") + QChar(code);
    }
    QTest::newRow("composed code points, UTF-8") << composedUtf8 << composed << Encoding::Utf8 << false
                                                 << LineBreak::LF << composedUtf8 + '\n' + kAppendedUtf8;
    QTest::newRow("composed code points, UTF-16 BE") << composedUtf16 << composed << Encoding::Utf16BE << true
                                                     << LineBreak::LF << composedUtf16 + Bytes("\0\n\x1B\xC2");
}

// Reads the file, saves it with HA on a new line, and reads it again. The first read checks
// detection, the byte comparison checks saving, and the second read checks that the result is
// recognised as the same format.
void TestTextFile::roundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QFETCH(Encoding, encoding);
    QFETCH(bool, mark);
    QFETCH(LineBreak, lineBreak);
    QFETCH(QByteArray, saved);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("text.txt"));
    PutFile(path, file);

    const TextFileContents read = ReadTextFile(path);
    QCOMPARE(read.text, text);
    QCOMPARE(read.format.encoding, encoding);
    QCOMPARE(read.format.byteOrderMark, mark);
    QCOMPARE(read.format.lineBreak, lineBreak);

    // The format goes back just as it was read, so the saved bytes depend on what detection found
    // and not on the row's expectations.
    WriteTextFile(path, read.text + kAppended, read.format);
    QCOMPARE(FileBytes(path), saved);

    const TextFileContents reread = ReadTextFile(path);
    QCOMPARE(reread.text, text + kAppended);
    QCOMPARE(reread.format.encoding, encoding);
    QCOMPARE(reread.format.byteOrderMark, mark);
    // A file without a break so far gains one in the style it was read in.
    QCOMPARE(reread.format.lineBreak, lineBreak);
}

void TestTextFile::badFilesAndFailingSaves_data()
{
    // A row holds only the function that stages the case. It is called in the test itself, so the
    // limits, permissions and files of one case do not exist while the others run.
    QTest::addColumn<Stage>("stage");
    // Besides the file's name, the message must say these.
    QTest::addColumn<QStringList>("details");

    // Invalid UTF-8, the offset being that of the faulty sequence's first byte.
    QTest::newRow("UTF-8: continuation byte alone") << Stage([](const QString& f) {
        return ReadOf(f, Bytes("ab\x80"));
    }) << QStringList{"UTF-8", "continuation byte", "byte offset 2:"};
    QTest::newRow("UTF-8: overlong, two bytes") << Stage([](const QString& f) {
        // C0 80 would decode to U+0000, which fits in one byte.
        return ReadOf(f, Bytes("a\xC0\x80"));
    }) << QStringList{"UTF-8", "overlong", "byte offset 1:"};
    QTest::newRow("UTF-8: overlong, three bytes") << Stage([](const QString& f) {
        // E0 9F BF would decode to U+07FF, the last code point that fits in two bytes.
        return ReadOf(f, Bytes("ab\xE0\x9F\xBF"));
    }) << QStringList{"UTF-8", "overlong", "byte offset 2:"};
    QTest::newRow("UTF-8: overlong, four bytes") << Stage([](const QString& f) {
        // F0 8F BF BF would decode to U+FFFF, which fits in three bytes.
        return ReadOf(f, Bytes("\xF0\x8F\xBF\xBF"));
    }) << QStringList{"UTF-8", "overlong", "byte offset 0:"};
    QTest::newRow("UTF-8: encoded surrogate") << Stage([](const QString& f) {
        // ED A0 80 would decode to U+D800, the first surrogate.
        return ReadOf(f, Bytes("xyz\xED\xA0\x80"));
    }) << QStringList{"UTF-8", "surrogate", "byte offset 3:"};
    QTest::newRow("UTF-8: above U+10FFFF after F4") << Stage([](const QString& f) {
        // F4 90 80 80 would decode to 0x110000, one past the last code point. F4 itself is a valid
        // lead byte, so the second byte decides.
        return ReadOf(f, Bytes("x\xF4\x90\x80\x80"));
    }) << QStringList{"UTF-8", "above U+10FFFF", "byte offset 1:"};
    QTest::newRow("UTF-8: above U+10FFFF, lead F5") << Stage([](const QString& f) {
        return ReadOf(f, Bytes("x\xF5\x80\x80\x80"));
    }) << QStringList{"UTF-8", "above U+10FFFF", "byte offset 1:"};
    QTest::newRow("UTF-8: byte FF") << Stage([](const QString& f) {
        return ReadOf(f, Bytes("x\xFF"));
    }) << QStringList{"UTF-8", "0xFF", "byte offset 1:"};
    QTest::newRow("UTF-8: cut short at the end") << Stage([](const QString& f) {
        // F0 announces four bytes and only three are there. The offset is that of the F0, not of
        // the end of the file at 6.
        return ReadOf(f, Bytes("abc\xF0\x9F\x98"));
    }) << QStringList{"UTF-8", "end of the file", "byte offset 3:"};
    QTest::newRow("UTF-8: sequence interrupted") << Stage([](const QString& f) {
        // E1 announces three bytes, but a letter stands where the third should be.
        return ReadOf(f, Bytes("\xE1\xAF" "a\n"));
    }) << QStringList{"UTF-8", "incomplete", "byte offset 0:"};
    // Offsets count bytes, not characters, and the mark is counted.
    QTest::newRow("UTF-8: offset after a mark and Batak") << Stage([](const QString& f) {
        // Three bytes of mark and two characters of three bytes each put the faulty C1 at offset
        // 9.
        return ReadOf(f, Bytes("\xEF\xBB\xBF\xE1\xAF\x82\xE1\xAF\x82\xC1\xBF"));
    }) << QStringList{"UTF-8", "overlong", "byte offset 9:"};

    QTest::newRow("NUL in UTF-8") << Stage([](const QString& f) {
        return ReadOf(f, Bytes("ab\0c"));
    }) << QStringList{"NUL", "byte offset 2:"};
    QTest::newRow("NUL in UTF-16 LE") << Stage([](const QString& f) {
        // The letter has a zero byte of its own at offset 3, which is fine. Only the whole zero
        // unit at offset 4 counts as NUL.
        return ReadOf(f, Bytes("\xFF\xFE" "a\0\0\0"));
    }) << QStringList{"NUL", "byte offset 4:"};
    QTest::newRow("UTF-16: odd length") << Stage([](const QString& f) {
        // Two bytes of mark and one whole unit leave a single byte at offset 4.
        return ReadOf(f, Bytes("\xFF\xFE" "a\0b"));
    }) << QStringList{"UTF-16", "5 bytes", "offset 4"};
    QTest::newRow("UTF-16: high surrogate at the end") << Stage([](const QString& f) {
        // The bytes 3D D8 are the unit D83D, the first half of a pair whose second half never
        // comes.
        return ReadOf(f, Bytes("\xFF\xFE" "a\0\x3D\xD8"));
    }) << QStringList{"UTF-16", "surrogate", "0xD83D", "byte offset 4:"};
    QTest::newRow("UTF-16: high surrogate before a letter") << Stage([](const QString& f) {
        return ReadOf(f, Bytes("\xFE\xFF\xD8\x3D\0a"));
    }) << QStringList{"UTF-16", "surrogate", "0xD83D", "byte offset 2:"};
    QTest::newRow("UTF-16: low surrogate alone") << Stage([](const QString& f) {
        return ReadOf(f, Bytes("\xFE\xFF\0a\xDE\x00\0b"));
    }) << QStringList{"UTF-16", "surrogate", "0xDE00", "byte offset 4:"};

    QTest::newRow("folder") << Stage([](const QString& f) {
        return Reading(f);
    }) << QStringList{"folder"};
    // Reading a FIFO would wait for a writer forever.
    QTest::newRow("FIFO") << Stage([](const QString& f) {
        const QString path = f + QStringLiteral("/fifo");
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            return Skipped(QStringLiteral("cannot make a FIFO here"));
        return Reading(path);
    }) << QStringList{"not a regular file"};
    QTest::newRow("missing") << Stage([](const QString& f) {
        return Reading(f + QStringLiteral("/missing.txt"));
    }) << QStringList{"No such file"};
    QTest::newRow("unreadable by its permissions") << Stage([](const QString& f) {
        if (IsRoot())
            return Skipped(QStringLiteral("root reads files whatever their permissions say; "
                                          "the kernel setting case covers unreadable files for root"));
        Scene scene = ReadOf(f, Bytes("secret"));
        // Has to follow the writing of the bytes. The snapshots before and after both hold the
        // marker for an unreadable file, so they still compare equal.
        QFile::setPermissions(scene.path, QFile::WriteOwner);
        return scene;
    }) << QStringList{"Permission denied"};
    // Write-only kernel settings cannot be read by anyone, root included.
    QTest::newRow("unreadable for root too") << Stage([](const QString&) {
        return SystemFile(QStringLiteral("/proc/sys/vm/drop_caches"), "no write-only file is at hand");
    }) << QStringList{"Permission denied"};
    // The file opens, but reading it fails: address 0 of our own memory.
    QTest::newRow("read error") << Stage([](const QString&) {
        return SystemFile(QStringLiteral("/proc/self/mem"), "no file that fails while being read is at hand");
    }) << QStringList{"Cannot read", "error"};
    QTest::newRow("over 64 MiB") << Stage([](const QString& f) {
        // 64 MiB are 67108864 bytes; this file has one more, and the message must give its exact
        // size.
        return SparseOf(f, kMaxTextFileBytes + 1);
    }) << QStringList{"64 MiB", "67108865 bytes"};
    // Exactly the limit passes the size check; its zeros are NULs.
    QTest::newRow("exactly 64 MiB") << Stage([](const QString& f) {
        return SparseOf(f, kMaxTextFileBytes);
    }) << QStringList{"NUL", "byte offset 0:"};

    QTest::newRow("save: target is a folder") << Stage([](const QString& f) {
        QDir(f).mkpath(QStringLiteral("folder/inside"));
        // The file deep inside makes the snapshot differ if the save emptied or replaced the
        // folder.
        PutFile(f + QStringLiteral("/folder/inside/kept.txt"), Bytes("kept"));
        return Saving(f + QStringLiteral("/folder"), QStringLiteral("new"));
    }) << QStringList{"Cannot save", "folder"};
    QTest::newRow("save: parent is a file") << Stage([](const QString& f) {
        PutFile(f + QStringLiteral("/plain.txt"), Bytes("plain"));
        return Saving(f + QStringLiteral("/plain.txt/new.txt"), QStringLiteral("new"));
    }) << QStringList{"Cannot save", "Not a directory"};
    // The folder the file was opened from is removed, the file with it.
    QTest::newRow("save: folder vanished") << Stage([](const QString& f) {
        Scene scene = SaveOver(f, QStringLiteral("new"));
        // Only the subfolder goes. A save that created it anew would show in the snapshot.
        QDir(QFileInfo(scene.path).path()).removeRecursively();
        return scene;
    }) << QStringList{"Cannot save", "No such file"};
    QTest::newRow("save: read-only folder") << Stage([](const QString& f) {
        Scene scene = SaveOver(f, QStringLiteral("new"));
        const QString folder = QFileInfo(scene.path).path();
        if (IsRoot()) {
            // Root ignores permissions but not an immutable folder.
            if (!SetImmutable(folder, true))
                return Skipped(QStringLiteral("root ignores a folder's permissions and this file system "
                                              "cannot make a folder immutable"));
            // The folder name is captured by value because the function outlives this stage. While
            // the flag is set not even root can delete the folder's contents, so it must be
            // cleared before the temporary folder is cleaned up.
            scene.undo = [folder] { SetImmutable(folder, false); };
        } else {
            // Read and search rights remain, so the snapshot can still list the folder and read
            // the old file, but no entry can be added, renamed or removed.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            scene.undo = [folder] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); };
        }
        return scene;
    }) << QStringList{"Cannot save", IsRoot() ? "Operation not permitted" : "Permission denied"};
    // sysfs lets no one create files, root included.
    QTest::newRow("save: folder no one may write to") << Stage([](const QString&) {
        if (!QFileInfo(QStringLiteral("/sys/kernel")).isDir())
            return Skipped(QStringLiteral("sysfs is not mounted"));
        // This path lies outside the temporary folder, so the snapshots cannot see it; the
        // existence check at the end of the test does.
        return Saving(QStringLiteral("/sys/kernel/mirong-textfile-test.txt"), QStringLiteral("new"));
    }) << QStringList{"Cannot save"};
    // The largest file this process may write stands in for a full disk:
    // the kernel refuses the write part way, as it does when the disk fills.
    QTest::newRow("save: disk full") << Stage([](const QString& f) {
        // 100000 characters of three bytes each make 300000 bytes, far beyond the limit of 4096
        // set below.
        Scene scene = SaveOver(f, QString(100000, u'\u1BC0'));
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        // Only the soft limit is lowered. A process without privileges may raise it again up to
        // the hard limit, but could not bring back a lowered hard limit.
        small.rlim_cur = 4096;
        // Exceeding the limit raises SIGXFSZ, which by default ends the process. Once it is
        // ignored, the write fails with an error instead, so this comes before the limit is set.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &small);
        // Undone in reverse order: the limit is lifted before the signal regains its old handling.
        scene.undo = [old, oldHandler] {
            ::setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);
        };
        return scene;
    }) << QStringList{"Cannot save", "File too large"};
    QTest::newRow("save: unpaired high surrogate, UTF-8") << Stage([](const QString& f) {
        // The emoji takes two code units but counts as one column, so the lone surrogate after the
        // c is at column 3, not 4. The d behind it leaves it without a partner.
        return SaveOver(f, Text(u"ab\r\n\U0001F600c") + QChar(0xD83D) + QStringLiteral("d"));
    }) << QStringList{"Cannot save", "U+D83D", "line 2, column 3", "UTF-8", "Nothing was saved"};
    QTest::newRow("save: unpaired low surrogate at the end, UTF-16") << Stage([](const QString& f) {
        return SaveOver(f, QStringLiteral("a\r\n\r\nxyz") + QChar(0xDE00), Encoding::Utf16LE);
    }) << QStringList{"Cannot save", "U+DE00", "line 3, column 4", "UTF-16", "Nothing was saved"};
}

void TestTextFile::badFilesAndFailingSaves()
{
    QFETCH(Stage, stage);
    QFETCH(QStringList, details);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Scene scene = stage(folder.path());
    // Covers the ways out before the undo below, such as an exception of another type. Declared
    // after the folder and the scene, the guard is destroyed before them, so the folder can be
    // deleted. The exchange empties the function before calling it, so it runs once at most.
    auto undo = qScopeGuard([&] {
        if (scene.undo)
            std::exchange(scene.undo, nullptr)();
    });
    if (!scene.skip.isEmpty())
        QSKIP(qPrintable(scene.skip));
    const bool existedBefore = QFileInfo::exists(scene.path);
    // Taken after staging, so what the stage itself did is not mistaken for a trace of the save.
    const auto before = Snapshot(folder.path());

    QString message;
    try {
        if (scene.save)
            WriteTextFile(scene.path, scene.text, scene.format);
        else
            ReadTextFile(scene.path);
    } catch (const PlatformError& error) {
        // An empty message later means that nothing was thrown, so an error without any text fails
        // the test as well.
        message = QString::fromUtf8(error.what());
    }
    // Undone by hand before the checks. A lowered file size limit would otherwise also hold for a
    // log file the test writes to while it reports.
    undo.dismiss();
    if (scene.undo)
        std::exchange(scene.undo, nullptr)();

    QVERIFY2(!message.isEmpty(), "no error was raised");
    QVERIFY2(message.contains(QDir::toNativeSeparators(scene.path)), qPrintable(message));
    // Both values go into one arg call, so a percent sign and digit in the first are not taken for
    // a placeholder of the second.
    for (const QString& detail : details)
        QVERIFY2(message.contains(detail), qPrintable(QStringLiteral("lacks \"%1\": %2").arg(detail, message)));
    // Nothing written, nothing removed, nothing left behind.
    QCOMPARE(Snapshot(folder.path()), before);
    QCOMPARE(QFileInfo::exists(scene.path), existedBefore);
}

// Needs no display, as only a core application is created. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
