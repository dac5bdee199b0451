// The composing font the build derives from Noto Sans Batak, and its
// registration at start.

#include "platform/composingfont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

namespace {

const QString kFamily = QString::fromLatin1(kComposingFontFamily);
const QString kFontDir = QStringLiteral(MIRONG_COMPOSING_FONT_DIR);
const QString kFontPath = kFontDir + QLatin1Char('/') + QString::fromLatin1(kComposingFontFile);
const QString kNotoPath = QStringLiteral(MIRONG_NOTO_BATAK);

constexpr char32_t kKa = 0x1BF4;
constexpr char32_t kHa = 0x1BC2;
constexpr char32_t kVowelU = 0x1BEE;
// Noto Sans Batak's em is 1000 units. Drawn at one pixel per unit, every
// outline point and anchor falls on whole pixels, so neither the composite
// nor the shaper's placement of a separate mark rounds anything, and the two
// must match exactly. At smaller sizes Qt puts a separately shaped mark on a
// whole pixel row while a composite keeps its fractional offset, so edges
// differ by a fraction of a pixel there without any fault.
constexpr int kPixelSize = 1000;

// Lepcha code point and the Batak letter it stands for, followed by U.
struct Syllable {
    char32_t code;
    char32_t letter;
    const char* name;
};
constexpr Syllable kSyllables[] = {
    {0x1C23, 0x1BC0, "A"},   {0x1C1D, 0x1BC2, "HA"},  {0x1C00, kKa, "KA"},
    {0x1C13, 0x1BC5, "BA"},  {0x1C0F, 0x1BC7, "PA"},  {0x1C0D, 0x1BC9, "NA"},
    {0x1C22, 0x1BCB, "WA"},  {0x1C03, 0x1BCE, "GA"},  {0x1C08, 0x1BD0, "JA"},
    {0x1C0C, 0x1BD1, "DA"},  {0x1C1B, 0x1BD2, "RA"},  {0x1C15, 0x1BD4, "MA"},
    {0x1C0A, 0x1BD6, "TA"},  {0x1C20, 0x1BD8, "SA"},  {0x1C1A, 0x1BDB, "YA"},
    {0x1C05, 0x1BDD, "NGA"}, {0x1C1C, 0x1BDE, "LA"},  {0x1C09, 0x1BE0, "NYA"},
    {0x1C17, 0x1BE2, "NDA"},
};

QString Text(std::initializer_list<char32_t> codes)
{
    QString text;
    for (char32_t c : codes)
        text += QString::fromUcs4(&c, 1);
    return text;
}

QImage Blank()
{
    QImage image(2 * kPixelSize, 2 * kPixelSize, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    return image;
}

// Shapes the text as the program's text area would and draws it in black.
QImage Draw(const QString& text, const QFont* font, const QRawFont* raw)
{
    QTextLayout layout(text);
    if (font)
        layout.setFont(*font);
    else
        layout.setRawFont(*raw);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QImage image = Blank();
    QPainter painter(&image);
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF(kPixelSize / 4, kPixelSize / 4));
    return image;
}

// Largest difference of grey level between two renderings, and how many
// pixels differ at all.
std::pair<int, int> Difference(const QImage& a, const QImage& b)
{
    int largest = 0, count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* lineA = a.constScanLine(y);
        const uchar* lineB = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::abs(lineA[x] - lineB[x]);
            largest = std::max(largest, d);
            count += d != 0;
        }
    }
    return {largest, count};
}

bool Inked(const QImage& image)
{
    return image != Blank();
}

// The built font under a family name no system has: the same bytes with the
// family renamed in the name table, where it is stored as UTF-16BE.
QByteArray FontOfAnotherFamily()
{
    QFile file(kFontPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString other = QStringLiteral("Stand-in Font for the Tests");
    Q_ASSERT(other.size() == kFamily.size());
    auto utf16be = [](const QString& text) {
        QByteArray bytes;
        for (QChar c : text)
            bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        return bytes;
    };
    return file.readAll().replace(utf16be(kFamily), utf16be(other));
}

} // namespace

class TestComposingFont : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // Registration comes first: it needs the family still unknown.
    void doesNotRegisterWithoutTheFont_data();
    void doesNotRegisterWithoutTheFont();
    void registersOnceWhenAbsent();
    void searchesBuildTreeThenInstallFolder();

    void everyClaimedCodePointHasAGlyph();
    void keepsEveryNotoGlyph();
    void leavesUndocumentedLettersOut();
    void kaDrawsLikeHa();
    void syllableDrawsLikeLetterWithU_data();
    void syllableDrawsLikeLetterWithU();

private:
    QFont ComposingFont() const;
    bool IsOurs(const QFont& font) const;

    QRawFont font_;
    QRawFont noto_;
};

void TestComposingFont::initTestCase()
{
    QVERIFY2(QFile::exists(kFontPath), qPrintable(kFontPath + " was not built"));
    font_ = QRawFont(kFontPath, kPixelSize);
    noto_ = QRawFont(kNotoPath, kPixelSize);
    QVERIFY(font_.isValid());
    QVERIFY(noto_.isValid());
    QCOMPARE(font_.familyName(), kFamily);
}

void TestComposingFont::doesNotRegisterWithoutTheFont_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("no such file") << QByteArray();
    QTest::newRow("not a font") << QByteArray("not a font\n");
    QTest::newRow("a font of another family") << FontOfAnotherFamily();
}

void TestComposingFont::doesNotRegisterWithoutTheFont()
{
    QFETCH(QByteArray, content);
    if (QFontDatabase::families().contains(kFamily))
        QSKIP("a font of the composing family is installed on this system");
    QTemporaryDir dir;
    if (!content.isNull()) {
        QFile file(QDir(dir.path()).filePath(QString::fromLatin1(kComposingFontFile)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QVERIFY(!RegisterComposingFontIfAbsent({dir.path()}));
    // Whether fontconfig forgets an unloaded file at once varies between
    // machines; what counts is that no font stands in for the composing one.
    QVERIFY(!QFontDatabase::families().contains(kFamily));
}

void TestComposingFont::registersOnceWhenAbsent()
{
    if (QFontDatabase::families().contains(kFamily))
        QSKIP("a font of the composing family is installed on this system");
    QTemporaryDir empty;
    QTemporaryDir broken;
    QFile junk(QDir(broken.path()).filePath(QString::fromLatin1(kComposingFontFile)));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("junk");
    junk.close();

    QVERIFY(RegisterComposingFontIfAbsent({empty.path(), broken.path(), kFontDir}));
    QVERIFY(QFontDatabase::families().contains(kFamily));
    QCOMPARE(QFontInfo(ComposingFont()).family(), kFamily);

    // Present now, as a user's installed copy would be: left alone.
    QVERIFY(!RegisterComposingFontIfAbsent({kFontDir}));
}

void TestComposingFont::searchesBuildTreeThenInstallFolder()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    const QStringList dirs = ComposingFontSearchDirs();
    QCOMPARE(dirs.size(), 2);
    QCOMPARE(QDir(dirs[0]), QDir(bin.filePath("fonts")));
    // ../share/mirong/fonts with the usual install folders.
    QCOMPARE(QDir(dirs[1]), QDir(bin.filePath(QStringLiteral(MIRONG_FONTS_FROM_BINDIR))));
}

void TestComposingFont::everyClaimedCodePointHasAGlyph()
{
    int claimed = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (!font_.supportsCharacter(c))
            continue;
        ++claimed;
        const QList<quint32> glyphs = font_.glyphIndexesForString(Text({c}));
        QVERIFY2(glyphs.size() == 1 && glyphs[0] != 0,
                 qPrintable(QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'))));
    }
    QVERIFY(font_.supportsCharacter(kKa));
    for (const Syllable& s : kSyllables)
        QVERIFY2(font_.supportsCharacter(s.code), s.name);
    QVERIFY(claimed > 0);
}

void TestComposingFont::keepsEveryNotoGlyph()
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (!noto_.supportsCharacter(c))
            continue;
        const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        QVERIFY2(font_.supportsCharacter(c), qPrintable(code));
        const quint32 ours = font_.glyphIndexesForString(Text({c})).value(0);
        const quint32 theirs = noto_.glyphIndexesForString(Text({c})).value(0);
        QVERIFY2(font_.pathForGlyph(ours) == noto_.pathForGlyph(theirs), qPrintable(code));
        QVERIFY2(font_.advancesForGlyphIndexes({ours}) == noto_.advancesForGlyphIndexes({theirs}),
                 qPrintable(code));
    }
}

void TestComposingFont::leavesUndocumentedLettersOut()
{
    // PA-2 and the other letters from U+1BF7 on have no documented shape, so
    // neither they nor PA-2 with U (U+1C0E) may draw as anything.
    for (char32_t c : {char32_t(0x1BF7), char32_t(0x1BF8), char32_t(0x1BF9), char32_t(0x1C0E)})
        QVERIFY2(!font_.supportsCharacter(c), qPrintable(QString::number(uint(c), 16)));
}

QFont TestComposingFont::ComposingFont() const
{
    QFont font(kFamily);
    font.setPixelSize(kPixelSize);
    // A missing glyph must show as missing, not be borrowed from a Lepcha font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

bool TestComposingFont::IsOurs(const QFont& font) const
{
    return QRawFont::fromFont(font).fontTable("name") == font_.fontTable("name");
}

void TestComposingFont::kaDrawsLikeHa()
{
    RegisterComposingFontIfAbsent({kFontDir});
    const QFont font = ComposingFont();
    if (!IsOurs(font))
        QSKIP("the composing family is some other installed font");
    const QImage ka = Draw(Text({kKa}), &font, nullptr);
    QVERIFY(Inked(ka));
    QCOMPARE(ka, Draw(Text({kHa}), &font, nullptr));
    QCOMPARE(ka, Draw(Text({kHa}), nullptr, &noto_));
}

void TestComposingFont::syllableDrawsLikeLetterWithU_data()
{
    QTest::addColumn<char32_t>("code");
    QTest::addColumn<char32_t>("letter");
    QTest::addColumn<QString>("final");
    // A final consonant sign sits on the syllable as on its letter.
    const std::pair<const char*, QString> finals[] = {
        {"", QString()}, {"+NG", Text({0x1BF0})}, {"+H", Text({0x1BF1})}};
    for (const Syllable& s : kSyllables) {
        for (const auto& [suffix, final] : finals) {
            QTest::addRow("%s%s", s.name, suffix)
                << s.code << (s.letter == kKa ? kHa : s.letter) << final;
        }
    }
}

void TestComposingFont::syllableDrawsLikeLetterWithU()
{
    QFETCH(char32_t, code);
    QFETCH(char32_t, letter);
    QFETCH(QString, final);
    RegisterComposingFontIfAbsent({kFontDir});
    const QFont font = ComposingFont();
    if (!IsOurs(font))
        QSKIP("the composing family is some other installed font");

    const QImage syllable = Draw(Text({code}) + final, &font, nullptr);
    const QImage shaped = Draw(Text({letter, kVowelU}) + final, nullptr, &noto_);
    const QImage withoutU = Draw(Text({letter}) + final, nullptr, &noto_);
    QVERIFY(Inked(syllable));
    // The U must be there, not just the letter.
    QVERIFY(shaped != withoutU);

    if (syllable != shaped) {
        const auto [largest, count] = Difference(syllable, shaped);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ, by up to %2 grey levels")
                             .arg(count).arg(largest)));
    }
}

QTEST_MAIN(TestComposingFont)
#include "tst_composingfont.moc"
