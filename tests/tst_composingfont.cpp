// The composing font the build derives from Noto Sans Batak and other Noto
// fonts, under the composing family and the window's, and its registration
// at start.

#include "core/script/keytable.h"
#include "core/script/vowelsignu.h"
#include "core/texts/messages.h"
#include "qt/composingfont.h"
#include "qt/composingfontname.h"
#include "core/typing/editorkeys.h"
#include "qt/textdata.h"
#include "core/script/layouttable.h"
#include "core/script/startuptext.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QtEndian>

namespace {

const QString kFamily = QString::fromLatin1(kComposingFontFamily);
const QString kFontDir = QStringLiteral(MIRONG_COMPOSING_FONT_DIR);
const QString kFontPath = kFontDir + QLatin1Char('/') + QString::fromLatin1(kComposingFontFile);
const QString kWindowFamily = QString::fromLatin1(kWindowFontFamily);
const QString kWindowFontPath = kFontDir + QLatin1Char('/') + QString::fromLatin1(kWindowFontFile);
const QString kNotoPath = QStringLiteral(MIRONG_NOTO_BATAK);
// Where the Latin and Greek, the Coptic, the Devanagari digits and the
// Sundanese letters come from.
const QStringList kOtherNotoPaths = {QStringLiteral(MIRONG_NOTO_SERIF), QStringLiteral(MIRONG_NOTO_COPTIC),
                                     QStringLiteral(MIRONG_NOTO_DEVANAGARI),
                                     QStringLiteral(MIRONG_NOTO_SUNDANESE)};

constexpr char32_t kKa = 0x1BF4;
constexpr char32_t kHa = 0x1BC2;
constexpr char32_t kVowelU = 0x1BEE;
constexpr char32_t kPa = 0x1BC7;
// The letters no font draws show as boxes holding their code point; PA-2
// with U is its box with U.
constexpr char32_t kPlaceholders[] = {0x1BF7, 0x1BF8, 0x1BF9};
constexpr char32_t kPaTwo = 0x1BF8;
constexpr char32_t kPaTwoWithU = 0x1C0E;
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

QString CodeName(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

// A built font under a family name no system has: the same bytes with the
// family renamed in the name table, where it is stored as UTF-16BE.
QByteArray FontOfAnotherFamily(const QString& path, const QString& family, const QString& other)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Q_ASSERT(other.size() == family.size());
    auto utf16be = [](const QString& text) {
        QByteArray bytes;
        for (QChar c : text)
            bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        return bytes;
    };
    return file.readAll().replace(utf16be(family), utf16be(other));
}

// The Windows Unicode records of a font's name table, by name ID.
QMap<int, QString> Names(const QRawFont& font)
{
    const QByteArray table = font.fontTable("name");
    const auto u16 = [&table](qsizetype at) {
        return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : quint16(0);
    };
    QMap<int, QString> names;
    const int count = u16(2);
    const int strings = u16(4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * i;
        if (u16(record) != 3 || u16(record + 2) != 1 || names.contains(u16(record + 6)))
            continue;
        const qsizetype start = strings + u16(record + 10);
        QString text;
        for (qsizetype at = start; at < start + u16(record + 8); at += 2)
            text.append(QChar(u16(at)));
        names.insert(u16(record + 6), text);
    }
    return names;
}

QString Joined(const auto& table)
{
    QString text;
    for (const auto& piece : table)
        text += ToQString(piece);
    return text;
}

} // namespace

class TestComposingFont : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // Registration comes first: it needs the family still unknown.
    void doesNotRegisterWithoutTheFont_data();
    void doesNotRegisterWithoutTheFont();
    void registersEachFamilyOnceWhenAbsent();
    void searchesBuildTreeThenInstallFolder();

    void everyClaimedCodePointHasAGlyph();
    void bothFamiliesHoldTheSameGlyphs();
    void keepsEveryNotoGlyph();
    void namesSayItIsDerivedFromNoto();
    void drawsEveryCharacterTheProgramShows_data();
    void drawsEveryCharacterTheProgramShows();
    void placeholdersDifferOnlyInTheirLastDigit();
    void paTwoWithUIsItsBoxWithU();
    void kaDrawsLikeHa();
    void syllableDrawsLikeLetterWithU_data();
    void syllableDrawsLikeLetterWithU();

private:
    QFont ComposingFont() const;
    bool IsOurs(const QFont& font) const;

    QRawFont font_;
    QRawFont windowFont_;
    QRawFont noto_;
    // Holds a copy of the composing font only; what registration loads from
    // it must stay until the end.
    QTemporaryDir composingOnly_;
};

void TestComposingFont::initTestCase()
{
    QVERIFY2(QFile::exists(kFontPath), qPrintable(kFontPath + " was not built"));
    QVERIFY2(QFile::exists(kWindowFontPath), qPrintable(kWindowFontPath + " was not built"));
    font_ = QRawFont(kFontPath, kPixelSize);
    windowFont_ = QRawFont(kWindowFontPath, kPixelSize);
    noto_ = QRawFont(kNotoPath, kPixelSize);
    QVERIFY(font_.isValid());
    QVERIFY(windowFont_.isValid());
    QVERIFY(noto_.isValid());
    QCOMPARE(font_.familyName(), kFamily);
    QCOMPARE(windowFont_.familyName(), kWindowFamily);
}

void TestComposingFont::doesNotRegisterWithoutTheFont_data()
{
    // What lies under each family's file name.
    QTest::addColumn<QByteArray>("composing");
    QTest::addColumn<QByteArray>("window");
    QTest::newRow("no such files") << QByteArray() << QByteArray();
    QTest::newRow("not fonts") << QByteArray("not a font\n") << QByteArray("not a font\n");
    QTest::newRow("fonts of other families")
        << FontOfAnotherFamily(kFontPath, kFamily, QStringLiteral("Stand-in Font for the Tests"))
        << FontOfAnotherFamily(kWindowFontPath, kWindowFamily, QStringLiteral("Stand-in Test Family"));
}

void TestComposingFont::doesNotRegisterWithoutTheFont()
{
    QFETCH(QByteArray, composing);
    QFETCH(QByteArray, window);
    const QStringList families = QFontDatabase::families();
    if (families.contains(kFamily) || families.contains(kWindowFamily))
        QSKIP("a font of a composing family is installed on this system");
    QTemporaryDir dir;
    const std::pair<const char*, QByteArray> files[] = {{kComposingFontFile, composing},
                                                        {kWindowFontFile, window}};
    for (const auto& [name, content] : files) {
        if (content.isNull())
            continue;
        QFile file(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QVERIFY(!RegisterComposingFontIfAbsent({dir.path()}));
    // Whether fontconfig forgets an unloaded file at once varies between
    // machines; what counts is that no font stands in for ours.
    QVERIFY(!QFontDatabase::families().contains(kFamily));
    QVERIFY(!QFontDatabase::families().contains(kWindowFamily));
}

void TestComposingFont::registersEachFamilyOnceWhenAbsent()
{
    const QStringList families = QFontDatabase::families();
    if (families.contains(kFamily) || families.contains(kWindowFamily))
        QSKIP("a font of a composing family is installed on this system");
    QTemporaryDir empty;
    QTemporaryDir broken;
    for (const char* name : {kComposingFontFile, kWindowFontFile}) {
        QFile junk(QDir(broken.path()).filePath(QString::fromLatin1(name)));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("junk");
    }
    QVERIFY(QFile::copy(kFontPath, QDir(composingOnly_.path()).filePath(QString::fromLatin1(kComposingFontFile))));

    QVERIFY(RegisterComposingFontIfAbsent({empty.path(), broken.path(), composingOnly_.path()}));
    QVERIFY(QFontDatabase::families().contains(kFamily));
    QVERIFY(!QFontDatabase::families().contains(kWindowFamily));
    QCOMPARE(QFontInfo(ComposingFont()).family(), kFamily);

    // The composing family is present now, as a user's installed copy would
    // be: left alone, while the window's family is still added once.
    QVERIFY(!RegisterComposingFontIfAbsent({composingOnly_.path()}));
    QVERIFY(RegisterComposingFontIfAbsent({broken.path(), kFontDir}));
    QVERIFY(QFontDatabase::families().contains(kWindowFamily));
    QCOMPARE(QFontInfo(QFont(kWindowFamily)).family(), kWindowFamily);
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
    for (const QRawFont* font : {&font_, &windowFont_}) {
        int claimed = 0;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (!font->supportsCharacter(c))
                continue;
            ++claimed;
            const QList<quint32> glyphs = font->glyphIndexesForString(Text({c}));
            QVERIFY2(glyphs.size() == 1 && glyphs[0] != 0, qPrintable(CodeName(c)));
        }
        QVERIFY(font->supportsCharacter(kKa));
        for (const Syllable& s : kSyllables)
            QVERIFY2(font->supportsCharacter(s.code), s.name);
        QVERIFY(claimed > 0);
    }
}

void TestComposingFont::bothFamiliesHoldTheSameGlyphs()
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const bool ours = font_.supportsCharacter(c);
        QVERIFY2(ours == windowFont_.supportsCharacter(c), qPrintable(CodeName(c)));
        if (!ours)
            continue;
        const quint32 glyph = font_.glyphIndexesForString(Text({c})).value(0);
        QVERIFY2(windowFont_.glyphIndexesForString(Text({c})).value(0) == glyph, qPrintable(CodeName(c)));
        QVERIFY2(windowFont_.pathForGlyph(glyph) == font_.pathForGlyph(glyph), qPrintable(CodeName(c)));
        QVERIFY2(windowFont_.advancesForGlyphIndexes({glyph}) == font_.advancesForGlyphIndexes({glyph}),
                 qPrintable(CodeName(c)));
    }
    // The Batak features come along too.
    for (const char* table : {"GSUB", "GPOS", "GDEF"})
        QVERIFY2(windowFont_.fontTable(table) == font_.fontTable(table), table);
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

void TestComposingFont::namesSayItIsDerivedFromNoto()
{
    const QMap<int, QString> upstream = Names(noto_);
    for (const QRawFont* font : {&font_, &windowFont_}) {
        const QMap<int, QString> names = Names(*font);
        QCOMPARE(names.value(1), font->familyName());
        // Every source's copyright, Noto's licence and its URL, and a
        // description that names the origin.
        QVERIFY2(names.value(0).contains(upstream.value(0)), qPrintable(names.value(0)));
        for (const QString& path : kOtherNotoPaths) {
            const QString copyright = Names(QRawFont(path, kPixelSize)).value(0);
            QVERIFY2(!copyright.isEmpty() && names.value(0).contains(copyright), qPrintable(path));
        }
        QCOMPARE(names.value(13), upstream.value(13));
        QVERIFY(names.value(13).contains(QStringLiteral("SIL Open Font License")));
        QCOMPARE(names.value(14), upstream.value(14));
        QVERIFY2(names.value(10).contains(QStringLiteral("Noto Sans Batak")), qPrintable(names.value(10)));
        QVERIFY2(names.value(10).contains(QStringLiteral("Noto Serif")), qPrintable(names.value(10)));
    }
}

void TestComposingFont::drawsEveryCharacterTheProgramShows_data()
{
    QTest::addColumn<QString>("text");

    QString keys;
    for (const KeyRow& row : kKeyTable) {
        keys += ToQString(row.label) + QChar(row.codePoint);
        if (row.composingCodePoint != 0)
            keys += QChar(row.composingCodePoint);
    }
    QTest::newRow("key table") << keys;

    // The captions the showcase clicks leave, under either text font.
    QString showcase;
    for (ComponentId key : kShowcaseKeys) {
        const KeyRow* row = FindKeyRow(key);
        QVERIFY(row);
        for (const QString& font : {kComposingFontName, QStringLiteral("Batak-Unicode")})
            showcase += ToQString(CaptionOf(key, row->CodePointUnder(IsComposingFont(font))));
    }
    QTest::newRow("showcase") << showcase;

    QString composed;
    for (const ComposeRow& row : kComposeTable)
        composed += QChar(row.lookedFor) + ToQString(row.replacement);
    QTest::newRow("vowel sign U table") << composed;

    QString captions;
    for (const ComponentLayout& component : kComponentLayout)
        captions += ToQString(component.caption);
    QTest::newRow("layout captions") << captions;

    QTest::newRow("start-up texts") << ToQString(kWindowTitle) + ToQString(kTitleText) +
                                           ToQString(kNoticeSentence) + Joined(kStartupNotice);
    QTest::newRow("messages") << ToQString(kCopiedMessage) + ToQString(kAboutProduct) + ToQString(kAboutMaker) +
                                     ToQString(kAboutFont);

    // The font button writes its caption itself from the chosen font.
    auto form = MakeStartedWindow();
    ChooseFontThroughButton(*form, kComposingFontName, 18);
    QTest::newRow("font button caption") << form->fontButton->text();
}

void TestComposingFont::drawsEveryCharacterTheProgramShows()
{
    QFETCH(QString, text);
    QVERIFY(!text.isEmpty());
    for (const QRawFont* font : {&font_, &windowFont_}) {
        QStringList missing;
        for (char32_t c : text.toUcs4()) {
            // Line breaks are no characters to draw.
            if (c != u'\r' && c != u'\n' && !font->supportsCharacter(c))
                missing << CodeName(c);
        }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(font->familyName() + ": " + missing.join(u' ')));
    }
}

void TestComposingFont::placeholdersDifferOnlyInTheirLastDigit()
{
    // Two rows of two hex digits: 1B over F7, F8 or F9. The boxes share their
    // frame and the first three digits, so they differ only where the last
    // digit sits, in the lower right quarter of the box.
    const quint32 first = font_.glyphIndexesForString(Text({kPlaceholders[0]})).value(0);
    const QRectF box = font_.boundingRect(first).translated(kPixelSize / 4, kPixelSize / 4 + font_.ascent());
    QVERIFY(box.height() > font_.xHeight());
    const QImage reference = Draw(Text({kPlaceholders[0]}), nullptr, &font_);
    QVERIFY(Inked(reference));
    for (char32_t c : {kPlaceholders[1], kPlaceholders[2]}) {
        const QImage other = Draw(Text({c}), nullptr, &font_);
        QVERIFY2(other != reference, qPrintable(CodeName(c)));
        for (int y = 0; y < other.height(); ++y) {
            for (int x = 0; x < other.width(); ++x) {
                if (other.pixel(x, y) == reference.pixel(x, y))
                    continue;
                QVERIFY2(x > box.center().x() && y > box.center().y(),
                         qPrintable(QStringLiteral("%1 differs at %2, %3 in a box %4 to %5, %6 to %7")
                                        .arg(CodeName(c)).arg(x).arg(y).arg(box.left()).arg(box.right())
                                        .arg(box.top()).arg(box.bottom())));
            }
        }
    }
    QVERIFY(Draw(Text({kPlaceholders[2]}), nullptr, &font_) != Draw(Text({kPlaceholders[1]}), nullptr, &font_));
}

void TestComposingFont::paTwoWithUIsItsBoxWithU()
{
    // U hangs off the box as far in from its right edge as Noto's anchors
    // hang it off PA.
    QTextLayout shaped(Text({kPa, kVowelU}));
    shaped.setRawFont(noto_);
    shaped.beginLayout();
    shaped.createLine();
    shaped.endLayout();
    const QList<QGlyphRun> paWithU = shaped.glyphRuns();
    QCOMPARE(paWithU.size(), 1);
    QCOMPARE(paWithU[0].glyphIndexes().size(), 2);
    const QList<QPointF> placed = paWithU[0].positions();
    const quint32 pa = paWithU[0].glyphIndexes()[0];
    const qreal shift = noto_.advancesForGlyphIndexes({pa})[0].x();

    const quint32 box = font_.glyphIndexesForString(Text({kPaTwo})).value(0);
    const quint32 u = font_.glyphIndexesForString(Text({kVowelU})).value(0);
    const QPointF origin(kPixelSize / 4, kPixelSize / 4 + font_.ascent());
    QGlyphRun expected;
    expected.setRawFont(font_);
    expected.setGlyphIndexes({box, u});
    expected.setPositions(
        {origin, origin + placed[1] - placed[0] + QPointF(font_.advancesForGlyphIndexes({box})[0].x() - shift, 0)});
    QImage separate = Blank();
    QPainter(&separate).drawGlyphRun(QPointF(), expected);

    QGlyphRun composite;
    composite.setRawFont(font_);
    composite.setGlyphIndexes({font_.glyphIndexesForString(Text({kPaTwoWithU})).value(0)});
    composite.setPositions({origin});
    QImage whole = Blank();
    QPainter(&whole).drawGlyphRun(QPointF(), composite);

    QVERIFY(box != 0 && Inked(whole));
    QVERIFY(whole != Draw(Text({kPaTwo}), nullptr, &font_));
    QCOMPARE(whole, separate);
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
