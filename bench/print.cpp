// Printing 10,000 lines into a PDF, one fresh process per run.
//
//   bench_print mirong OUT.pdf [lines] [dpi]   btnPrintClick on the program's window
//   bench_print peer   OUT.pdf [lines] [dpi]   QTextDocument::print of the same text
//
// Both print the same short lines in the composing font at 18 points to a
// high-resolution PDF printer of the same resolution. Prints
// "print_ms=... pages=... before_kb=... peak_kb=... hwm_kb=...": the time of
// the print alone, the resident size before it, the highest resident size
// while printing (the high-water mark is restarted just before), and the
// process's high-water mark over its whole life, and the resident size after.

#include "benchsupport.h"

#include "qt/composingfont.h"
#include "qt/composingfontname.h"
#include "qt/printer.h"
#include "qt/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTextDocument>
#include <cstring>
#include <optional>

namespace {

// Lines of 40 Batak code units in words, each different.
QStringList MakeLines(int count)
{
    static const char16_t kUnits[] = {0x1BC5, 0x1BD4, 0x1BDB, 0x1BD2, 0x1BDE, 0x1BCB, 0x1BD8,
                                      0x1BC2, 0x1BE2, 0x1BEA, 0x1BE0, 0x1BD6, 0x1BD1, 0x1BEC};
    QStringList lines;
    unsigned seed = 777;
    for (int i = 0; i < count; ++i) {
        QString line;
        for (int j = 0; j < 40; ++j) {
            seed = seed * 1103515245 + 12345;
            line += j % 6 == 5 ? QChar(u' ') : QChar(kUnits[(seed >> 12) % std::size(kUnits)]);
        }
        lines << line;
    }
    return lines;
}

int PdfPages(const QString& path)
{
    QFile pdf(path);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    return int(pdf.readAll().count("/Type /Page\n"));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || (std::strcmp(argv[1], "mirong") != 0 && std::strcmp(argv[1], "peer") != 0)) {
        std::fprintf(stderr, "usage: %s mirong|peer OUT.pdf [lines] [dpi]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    RegisterComposingFontIfAbsent();
    const bool program = std::strcmp(argv[1], "mirong") == 0;
    const QString out = QString::fromLocal8Bit(argv[2]);
    const int lineCount = argc > 3 ? std::atoi(argv[3]) : 10000;
    const int dpi = argc > 4 ? std::atoi(argv[4]) : 600;
    const QStringList lines = MakeLines(lineCount);
    // The font start-up gives the text; the peer is told it directly.
    const QString font = kComposingFontName;

    std::unique_ptr<MainWindow> form;
    std::optional<ScopedPdfPrinter> pdf;
    QTextDocument document;
    if (program) {
        form = std::make_unique<MainWindow>();
        form->Start({});
        form->ShowDesigned();
        form->textArea->SetText(lines.join(u'\n'));
        pdf.emplace(out, dpi);
    } else {
        QFont textFont(font);
        textFont.setPointSize(18);
        document.setDefaultFont(textFont);
        document.setPlainText(lines.join(u'\n'));
    }
    QCoreApplication::processEvents();

    const qint64 before = bench::StatusKb("VmRSS");
    const qint64 hwmBefore = bench::StatusKb("VmHWM");
    const bool reset = bench::ResetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    bench::CountBegin();
    if (program) {
        form->printButton->Click();
    } else {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        printer.setResolution(dpi);
        document.print(&printer);
    }
    bench::CountEnd();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const qint64 peak = reset ? bench::StatusKb("VmHWM") : -1;
    bench::CountDump(QStringLiteral("print subject=%1").arg(QLatin1String(argv[1])));
    bench::Emit(QStringLiteral("print_ms=%1 pages=%2 before_kb=%3 peak_kb=%4 hwm_kb=%5 after_kb=%6 font=\"%7\"")
                    .arg(ms, 0, 'f', 1)
                    .arg(PdfPages(out))
                    .arg(before)
                    .arg(peak)
                    .arg(std::max(hwmBefore, bench::StatusKb("VmHWM")))
                    .arg(bench::StatusKb("VmRSS"))
                    .arg(font));
    return 0;
}
