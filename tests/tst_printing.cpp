// The Print command on a PDF printer at fixed resolutions, read back with
// poppler: where each shown line lands, page breaks, the font and its colour,
// and the errors when there is nothing to print on.

#include "core/script/vowelsignu.h"
#include "pdfcheck.h"
#include "qt/composingfont.h"
#include "qt/composingfontname.h"
#include "qt/font.h"
#include "qt/fontdialog.h"
#include "qt/messagebox.h"
#include "qt/printer.h"
#include "windowfixture.h"

#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <cmath>
#include <map>
#include <memory>

namespace {

using pdfcheck::PageCount;
using pdfcheck::PrintedLine;
using pdfcheck::Run;
using pdfcheck::Word;
using pdfcheck::Words;

// The top-left of the first page of the PDF rendered in grey at that
// resolution; ink is what is darker than mid-grey.
QImage InkOfFirstPage(const QString& pdf, int dotsPerInch, QSize size)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-gray"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), QStringLiteral("-W"), QString::number(size.width()), QStringLiteral("-H"),
         QString::number(size.height()), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// How many ink pixels of `a` have no ink of `b` within one pixel of them.
int InkFarFrom(const QImage& a, const QImage& b)
{
    const auto ink = [](const QImage& image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.constScanLine(y)[x] < 128;
    };
    int far = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!ink(a, x, y))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = ink(b, x + dx, y + dy);
            }
            far += near ? 0 : 1;
        }
    }
    return far;
}

// A font every test machine has (fonts-dejavu-core); text extraction of
// Latin text is reliable, which it is not for Batak.
const QString kFamily = QStringLiteral("DejaVu Sans");

// Where Qt puts the printable area of a PDF page at that resolution, the
// origin the program prints from.
struct PdfPage {
    QPointF origin; // points from the page's top-left
    int height = 0; // printable height in device pixels
};

PdfPage PdfPageAt(int dpi)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(dpi);
    return {printer.pageLayout().paintRect(QPageLayout::Point).topLeft(), printer.height()};
}

// The text cell of the test font at that size and resolution.
int CellHeight(int dpi, int points)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(dpi);
    QFont font(kFamily);
    font.setPixelSize(PixelsOfPoints(points, dpi));
    return QFontMetrics(font, &printer).height();
}

std::vector<PrintedLine> Lines(const std::vector<Word>& words, int dpi)
{
    return pdfcheck::Lines(words, PdfPageAt(dpi).origin, dpi);
}

QString Numbered(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0'));
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form;
    QTemporaryDir dir;
    QStringList messages;

    // Prints the window's text into a PDF at that resolution and returns its path.
    QString Print(int dpi, const QString& name = QStringLiteral("out.pdf"))
    {
        const QString path = dir.filePath(name);
        QFile::remove(path);
        PrintToPdf(path, dpi);
        form->printButton->Click();
        PrintToPdf(QString(), 0);
        return path;
    }

    // The text font as the font button sets it.
    void ChooseFont(const QString& family, int points)
    {
        ChooseFontThroughButton(*form, family, points);
        QCOMPARE(form->textArea->TextFont().family, family);
        QCOMPARE(form->textArea->FontPoints(), points);
    }

    // Every line at x = 350, and y = 400 + k * advance for the k-th line of
    // its page, within a pixel either way (poppler's boxes come from the
    // font's ascent as the PDF records it).
    void CheckPlacement(const std::vector<PrintedLine>& lines, int advance)
    {
        int lastPage = 0;
        double expectedTop = 0;
        for (const PrintedLine& line : lines) {
            if (line.page != lastPage) {
                lastPage = line.page;
                expectedTop = 400;
            }
            const QByteArray where = QStringLiteral("%1 on page %2 at (%3, %4)")
                                         .arg(line.text).arg(line.page).arg(line.x).arg(line.top).toUtf8();
            QVERIFY2(std::abs(line.x - 350) <= 1.5, where);
            QVERIFY2(std::abs(line.top - expectedTop) <= 1.5, where);
            expectedTop += advance;
        }
    }

private slots:
    void initTestCase()
    {
        // Only a CUPS server that does not exist: the error tests need "no
        // default printer", and nothing may ever come out of a real printer.
        qputenv("CUPS_SERVER", QFile::encodeName(dir.filePath(QStringLiteral("no-cups-server.sock"))));
        QVERIFY(dir.isValid());
        QVERIFY2(!Run(QStringLiteral("fc-list"), {kFamily}).isEmpty(), "the test font is not installed");
#ifdef MIRONG_COMPOSING_FONT_DIR
        RegisterComposingFontIfAbsent({QStringLiteral(MIRONG_COMPOSING_FONT_DIR)});
#endif
        RecordMessages([this](const QString& text) { messages << text; });
    }

    void init()
    {
        form = std::make_unique<MainWindow>();
        form->Start({});
        messages.clear();
    }

    void cleanup()
    {
        form.reset();
        AnswerFontDialog({});
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'|')));
    }

    void cleanupTestCase() { RecordMessages({}); }

    void linesAdvanceByTheEmHeight_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("advance"); // |Canvas.Font.Height| in device pixels

        QTest::newRow("18pt at 600 dpi") << 600 << 18 << 150;
        QTest::newRow("18pt at 300 dpi") << 300 << 18 << 75;
        QTest::newRow("10pt at 1200 dpi") << 1200 << 10 << 167;  // 166.67 rounded
        QTest::newRow("11pt at 600 dpi") << 600 << 11 << 92;    // 91.67 rounded
        QTest::newRow("9pt at 150 dpi") << 150 << 9 << 19;      // 18.75 rounded
    }

    void linesAdvanceByTheEmHeight()
    {
        QFETCH(int, dpi);
        QFETCH(int, points);
        QFETCH(int, advance);

        ChooseFont(kFamily, points);
        form->textArea->SetText(Numbered(5));
        const QString pdf = Print(dpi);

        QCOMPARE(PageCount(pdf), 1);
        const std::vector<PrintedLine> lines = Lines(Words(pdf), dpi);
        QCOMPARE(lines.size(), std::size_t(5));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(lines[i].text, QStringLiteral("L%1").arg(i + 1, 3, 10, QLatin1Char('0')));
        CheckPlacement(lines, advance);
        // The baselines too are exactly one em height apart.
        for (std::size_t i = 1; i < lines.size(); ++i)
            QVERIFY(std::abs(lines[i].baseline - lines[i - 1].baseline - advance) < 0.05);
    }

    // Lines start 400 device pixels down, one em height apart; a page holds
    // every line whose text cell ends inside its printable area. The page
    // and cell heights are what Qt measures for the test font, not numbers
    // of one machine's fonts.
    static int LinesPerPage(int dpi, int points)
    {
        const int room = PdfPageAt(dpi).height - 400 - CellHeight(dpi, points);
        return room < 0 ? 1 : 1 + room / PixelsOfPoints(points, dpi);
    }

    // A size whose last line's cell ends exactly at the bottom of the page.
    static std::optional<int> ExactFitPoints(int dpi)
    {
        const int pageHeight = PdfPageAt(dpi).height;
        for (int points = 8; points <= 72; ++points) {
            const int room = pageHeight - 400 - CellHeight(dpi, points);
            if (room >= 0 && room % PixelsOfPoints(points, dpi) == 0)
                return points;
        }
        return std::nullopt;
    }

    void pagesBreakBeforeALineThatWouldNotFit_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("fullPages"); // lines: fullPages pages' worth plus extraLines
        QTest::addColumn<int>("extraLines");

        QTest::newRow("one page, not full") << 72 << 17 << 1 << -1;
        QTest::newRow("one full page, no blank sheet after it") << 72 << 17 << 1 << 0;
        QTest::newRow("one line over") << 72 << 17 << 1 << 1;
        QTest::newRow("two full pages, no blank sheet after them") << 72 << 17 << 2 << 0;
        QTest::newRow("three pages") << 72 << 17 << 2 << 1;
        // The bottom line's cell ends exactly at the bottom and still fits.
        const std::optional<int> exact = ExactFitPoints(300);
        QVERIFY2(exact, "no size at 300 dpi whose cells end exactly at the bottom");
        QTest::newRow("cell ends exactly at the bottom") << 300 << *exact << 1 << 0;
        QTest::newRow("cell ends exactly at the bottom, one more") << 300 << *exact << 1 << 1;
        // At 600 dpi the line after a full page would start inside the
        // printable area with its baseline below the paper.
        QTest::newRow("18pt at 600 dpi") << 600 << 18 << 2 << 6;
    }

    void pagesBreakBeforeALineThatWouldNotFit()
    {
        QFETCH(int, dpi);
        QFETCH(int, points);
        QFETCH(int, fullPages);
        QFETCH(int, extraLines);

        const int perPage = LinesPerPage(dpi, points);
        const int count = fullPages * perPage + extraLines;
        const int advance = PixelsOfPoints(points, dpi);
        ChooseFont(kFamily, points);
        form->textArea->SetText(Numbered(count));
        QCOMPARE(form->textArea->VisualLines().Count(), count); // no line wraps
        const QString pdf = Print(dpi);

        QCOMPARE(PageCount(pdf), (count + perPage - 1) / perPage);
        const std::vector<PrintedLine> lines = Lines(Words(pdf), dpi);
        QCOMPARE(lines.size(), std::size_t(count));
        for (int i = 0; i < count; ++i) {
            QCOMPARE(lines[i].text, QStringLiteral("L%1").arg(i + 1, 3, 10, QLatin1Char('0')));
            QCOMPARE(lines[i].page, i / perPage + 1);
            const int top = 400 + i % perPage * advance;
            QVERIFY2(std::abs(lines[i].top - top) <= 1.5, qPrintable(QString::number(lines[i].top)));
        }
    }

    void emptyTextPrintsOneEmptyPage()
    {
        form->textArea->SetText(QString());
        const QString pdf = Print(300);
        QCOMPARE(PageCount(pdf), 1);
        QVERIFY(Words(pdf).empty());
    }

    void finalLineBreakAddsNoLine()
    {
        ChooseFont(kFamily, 18);
        form->textArea->SetText(QStringLiteral("Only\r\n"));
        const QString pdf = Print(600);
        QCOMPARE(PageCount(pdf), 1);
        const std::vector<PrintedLine> lines = Lines(Words(pdf), 600);
        QCOMPARE(lines.size(), std::size_t(1));
        QCOMPARE(lines[0].text, QStringLiteral("Only"));
        CheckPlacement(lines, 150);
    }

    void wrappedParagraphPrintsAsShown()
    {
        ChooseFont(kFamily, 18);
        QStringList words;
        for (int i = 1; i <= 60; ++i)
            words << QStringLiteral("w%1").arg(i);
        form->textArea->SetText(QStringLiteral("Head\r\n") + words.join(u' ') + QStringLiteral("\r\nTail"));

        VisualLineList& shown = form->textArea->VisualLines();
        QVERIFY2(shown.Count() >= 4, "the paragraph should wrap");
        const QString pdf = Print(600);
        const std::vector<PrintedLine> lines = Lines(Words(pdf), 600);
        QCOMPARE(qsizetype(lines.size()), shown.Count());
        for (qsizetype i = 0; i < shown.Count(); ++i)
            QCOMPARE(lines[i].text, shown[i].simplified());
        CheckPlacement(lines, 150);
    }

    void longLineIsPrintedWhole()
    {
        // Zero-width spaces keep 5,000 code units on one shown line; a cut at
        // 4,096 would lose the end marker.
        ChooseFont(kFamily, 12);
        const QString line = QStringLiteral("Start") + QString(5000, QChar(0x200B)) + QStringLiteral("End");
        form->textArea->SetText(line + QStringLiteral("\r\nNext"));
        QCOMPARE(form->textArea->VisualLines().Count(), 2);
        QCOMPARE(form->textArea->VisualLines()[0], line);

        const QString pdf = Print(300);
        QString printed;
        for (const Word& word : Words(pdf))
            printed += word.text;
        printed.remove(QChar(0x200B));
        QCOMPARE(printed, QStringLiteral("StartEndNext"));
    }

    void printsTheTextFontInBlack()
    {
        ChooseFont(kFamily, 40);
        QPalette red = form->textArea->QtView().palette();
        red.setColor(QPalette::Text, Qt::red); // red on screen
        form->textArea->QtView().setPalette(red);
        LayoutFont bold = form->textArea->TextFont();
        bold.bold = true;
        form->textArea->SetTextFont(bold);
        form->textArea->SetText(QStringLiteral("MMMM\r\nWWWW"));
        const QString pdf = Print(300);

        // The family is the text font's, embedded under its PostScript name.
        const QString fonts = Run(QStringLiteral("pdffonts"), {pdf});
        QVERIFY2(fonts.contains(QStringLiteral("DejaVuSans")) && !fonts.contains(QStringLiteral("Bold")),
                 qPrintable(fonts));

        const QString png = dir.filePath(QStringLiteral("page"));
        Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, png});
        QImage image(png + QStringLiteral(".png"));
        QVERIFY(!image.isNull());
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                QVERIFY2(std::abs(c.red() - c.green()) <= 8 && std::abs(c.red() - c.blue()) <= 8,
                         qPrintable(QStringLiteral("coloured pixel %1 at %2,%3").arg(c.name()).arg(x).arg(y)));
                dark += c.red() < 64;
            }
        }
        QVERIFY2(dark > 100, "no text on the page");
    }

    // Under the composing font the pages look as the composed text does, but
    // the text layer (search, copy, screen readers) reads standard Batak:
    // every composed syllable as its letter and vowel sign U, KA as HA.
    void composedTextPrintsAsStandardUnicode()
    {
        const QString family = QString::fromLatin1(kComposingFontFamily);
        if (!QFontDatabase::families().contains(family))
            QSKIP("the composing font was not built");
        QString composed;
        QString standard;
        for (const ComposeRow& row : kComposeTable) {
            if (row.replacement.size() != 1 || row.lookedFor == 0x1BF8)
                continue; // the second PA has no standard form
            // The syllable alone, then after A and with the sign NG after it.
            const char16_t syllable = row.replacement.front();
            composed += Units({syllable, 0x1BC0, syllable, 0x1BF0, u' '});
            const char16_t letter = row.lookedFor == 0x1BF4 ? 0x1BC2 : row.lookedFor;
            standard += Units({letter, 0x1BEE, 0x1BC0, letter, 0x1BEE, 0x1BF0, u' '});
            if (composed.size() % 25 < 5) {
                composed += QStringLiteral("\r\n");
                standard += QStringLiteral("\r\n");
            }
        }
        composed += QStringLiteral("\u1BF4\u1BF2\u1BC0\u1BF4");
        standard += QStringLiteral("\u1BC2\u1BF2\u1BC0\u1BC2");
        form->textArea->SetText(composed);
        QCOMPARE(form->textArea->TextFont().family, family);

        const QString printed = Print(600);
        QString layer = Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), printed, QStringLiteral("-")});
        // In content order; poppler puts blanks where marks overlap their letters.
        static const QRegularExpression blank(QStringLiteral("\\s"));
        layer.remove(blank);
        QString wanted = standard;
        wanted.remove(blank);
        QCOMPARE(Spelled(layer), Spelled(wanted));

        // The same lines drawn as they stand, the way the pages looked before.
        const QString asTheyStand = dir.filePath(QStringLiteral("as-they-stand.pdf"));
        VisualLineList& shown = form->textArea->VisualLines();
        PrintTextLines(
            shown.Count(), [&shown](qsizetype i) { return shown[i]; }, family, form->textArea->FontPoints(), 350, 400,
            PrintTarget{asTheyStand, 600});
        QVERIFY(Run(QStringLiteral("pdftotext"), {asTheyStand, QStringLiteral("-")}).contains(QChar(0x1C13)));
        // Drawn at the printer's own resolution, each page is the other to
        // within one printer dot: a vowel sign U that the font places as a
        // mark lands on whole dots, where the composed glyph keeps its
        // fraction of one.
        QCOMPARE(PageCount(printed), 1);
        QCOMPARE(PageCount(asTheyStand), 1);
        const QSize area(3000, 2000);
        const QImage page = InkOfFirstPage(printed, 600, area);
        const QImage before = InkOfFirstPage(asTheyStand, 600, area);
        QCOMPARE(page.size(), area);
        QCOMPARE(before.size(), area);
        QImage white(area, QImage::Format_Grayscale8);
        white.fill(Qt::white);
        QVERIFY(InkFarFrom(page, white) > 10000);
        QCOMPARE(InkFarFrom(page, before), 0);
        QCOMPARE(InkFarFrom(before, page), 0);
    }

    void errorsAreReportedAndNothingIsPrinted_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");

        // The CUPS server does not exist, so there is no default printer; the
        // user learns where the same pages can still go.
        QTest::newRow("no default printer")
            << QString()
            << QString::fromUtf16(u"There is no default printer currently selected\n\n\"Save as PDF\u2026\" in the text's context menu "
            u"(a right click on the text) writes the same pages to a PDF file.");
        QTest::newRow("cannot open") << QStringLiteral("missing-folder/out.pdf") << QStringLiteral("Printer selected is not valid");
    }

    void errorsAreReportedAndNothingIsPrinted()
    {
        QFETCH(QString, target);
        QFETCH(QString, message);

        form->textArea->SetText(QStringLiteral("Text"));
        for (int attempt = 0; attempt < 2; ++attempt) {
            PrintToPdf(target.isEmpty() ? QString() : dir.filePath(target), 300);
            if (!target.isEmpty())
                QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
            form->printButton->Click();
            PrintToPdf(QString(), 0);
            QCOMPARE(messages, QStringList{message});
            messages.clear();
            QVERIFY(!PrintJobOpen());
        }
        if (!target.isEmpty())
            QVERIFY(!QFile::exists(dir.filePath(target)));

        // The program goes on: the next job prints.
        QCOMPARE(PageCount(Print(150, QStringLiteral("after-error.pdf"))), 1);
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
