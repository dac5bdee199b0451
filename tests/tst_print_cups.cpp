// The Print command through a real CUPS server. tests/e2e/cups_print.sh
// starts a private cupsd with a cups-pdf queue and runs one test function at
// a time: first with that queue as the default printer, then with no default.
// MIRONG_CUPS_OUT names the folder cups-pdf writes its PDFs into.

#include "qt/fontdialog.h"
#include "qt/messagebox.h"
#include "qt/printer.h"
#include "pdfcheck.h"
#include "windowfixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>
#include <QThread>
#include <memory>

namespace {

const QString kFamily = QStringLiteral("DejaVu Sans");

QStringList PdfsIn(const QString& dir)
{
    return QDir(dir).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// Jobs the server has not finished with, one line each.
QString PendingJobs()
{
    return pdfcheck::Run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"),
                                                    QStringLiteral("-o")}).trimmed();
}

} // namespace

class TestPrintCups : public QObject {
    Q_OBJECT

    QString outDir;
    std::unique_ptr<MainWindow> form;
    QStringList messages;

    void ChooseFont(const QString& family, int points)
    {
        ChooseFontThroughButton(*form, family, points);
    }

private slots:
    void initTestCase()
    {
        outDir = qEnvironmentVariable("MIRONG_CUPS_OUT");
        if (outDir.isEmpty())
            QSKIP("run by tests/e2e/cups_print.sh, which starts the CUPS server");
        RecordMessages([this](const QString& text) { messages << text; });
        form = std::make_unique<MainWindow>();
        form->Start({});
    }

    void cleanupTestCase()
    {
        form.reset();
        RecordMessages({});
    }

    void printsOnTheDefaultPrinter()
    {
        const QPrinterInfo queue = QPrinterInfo::defaultPrinter();
        QCOMPARE(queue.printerName(), QStringLiteral("MirongPDF"));
        // The program prints at the queue's own resolution; cups-pdf offers 1200 dpi.
        QPrinter reference(queue, QPrinter::HighResolution);
        const int dpi = reference.resolution();
        QCOMPARE(dpi, 1200);
        const QPointF origin = reference.pageLayout().paintRect(QPageLayout::Point).topLeft();

        ChooseFont(kFamily, 18);
        // Flat-topped capitals first: the top of the page's ink is then the
        // cap height of the first line.
        const QStringList text = {QStringLiteral("PRINT THEM"), QStringLiteral("through CUPS"),
                                  QStringLiteral("on its default printer")};
        form->textArea->SetText(text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        const QStringList before = PdfsIn(outDir);

        form->printButton->Click();
        QCOMPARE(messages, QStringList());
        QVERIFY(!PrintJobOpen());

        // The job is on the server once the click returns; cups-pdf writes the
        // file when it has run the job through its filters and Ghostscript.
        QStringList added;
        const QDeadlineTimer deadline(90000);
        do {
            QThread::msleep(250);
            added = PdfsIn(outDir);
            for (const QString& old : before)
                added.removeAll(old);
        } while ((added.isEmpty() || !PendingJobs().isEmpty()) && !deadline.hasExpired());
        QVERIFY2(PendingJobs().isEmpty(), qPrintable(PendingJobs()));
        QCOMPARE(added.size(), 1);

        const QString pdf = QDir(outDir).filePath(added.front());
        QCOMPARE(pdfcheck::PageCount(pdf), 1);
        const std::vector<pdfcheck::PrintedLine> lines = pdfcheck::Lines(pdfcheck::Words(pdf), origin, dpi);
        QCOMPARE(lines.size(), std::size_t(text.size()));
        for (int i = 0; i < text.size(); ++i) {
            qInfo("line %d at (%.1f, %.1f) px: %s", i, lines[i].x, lines[i].top, qPrintable(lines[i].text));
            QCOMPARE(lines[i].text, text[i]);
            QCOMPARE(lines[i].page, 1);
            // x = 350 at 1200 dpi, the lines 300 pixels (18pt) apart; a few
            // pixels of slack for the trip through PostScript and Ghostscript.
            QVERIFY(std::abs(lines[i].x - 350) <= 4);
            QVERIFY(std::abs(lines[i].top - lines[0].top - 300 * i) <= 4);
        }

        // Poppler's boxes here come from the ascent Ghostscript wrote for the
        // font, not Qt's, so the first line's height is read from its ink: its
        // capitals reach the cap height above a baseline at 400 + ascent.
        QFont font(kFamily);
        font.setPixelSize(300);
        const QFontMetrics metrics(font, &reference);
        const int inkDpi = 300;
        const double inkTop = (pdfcheck::InkTop(pdf, inkDpi) - origin.y()) * dpi / 72.0;
        const double expected = 400 + metrics.ascent() - metrics.capHeight();
        qInfo("ink from y = %.1f px, expected %.1f", inkTop, expected);
        QVERIFY(std::abs(inkTop - expected) <= 2.0 * dpi / inkDpi); // two rows of the rendering
    }

    void reportsNoDefaultPrinter()
    {
        QVERIFY(QPrinterInfo::defaultPrinter().isNull());
        QVERIFY2(!QPrinterInfo::availablePrinterNames().isEmpty(), "the server should still have a printer");

        form->textArea->SetText(QStringLiteral("Nothing comes out"));
        const QStringList before = PdfsIn(outDir);
        form->printButton->Click();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QStringLiteral("There is no default printer currently selected\n\n")),
                 qPrintable(messages.first()));
        QVERIFY(messages.first().contains(QStringLiteral("\"Save as PDF\u2026\"")));
        QVERIFY(!PrintJobOpen());

        // The program goes on: keys write, and Print answers the same way again.
        form->Key("btA")->Click();
        QCOMPARE(form->textArea->Text().size(), QStringLiteral("Nothing comes out").size() + 1);
        form->printButton->Click();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[1], messages[0]);

        QCOMPARE(PendingJobs(), QString());
        QCOMPARE(PdfsIn(outDir), before);
    }
};

QTEST_MAIN(TestPrintCups)
#include "tst_print_cups.moc"
