#pragma once
// Reading printed PDFs back with poppler's command-line tools: page count,
// word boxes, and the words grouped into printed lines in device pixels.

#include <QDebug>
#include <QImage>
#include <QTemporaryDir>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>
#include <vector>

namespace pdfcheck {

struct Word {
    int page = 0; // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // PDF points from the page's top-left
    QString text;
};

// One printed line: its words on one page at one height, in device pixels
// from the printable area's top-left.
struct PrintedLine {
    int page = 0;
    double x = 0;
    double top = 0;
    double baseline = 0; // the bottom of poppler's box: ascent + descent below the top
    QString text;
};

// The program's standard output, or an empty string (and a warning) when it fails.
inline QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// -1 when the file is not a readable PDF.
inline int PageCount(const QString& pdf)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
            .match(Run(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

inline std::vector<Word> Words(const QString& pdf)
{
    const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

// Words grouped into lines by page and height, in reading order; origin is
// the printable area's top-left in points, dpi the printer's resolution.
inline std::vector<PrintedLine> Lines(const std::vector<Word>& words, QPointF origin, int dpi)
{
    const double scale = dpi / 72.0;
    std::vector<PrintedLine> lines;
    for (const Word& word : words) {
        const double top = (word.yMin - origin.y()) * scale;
        const double x = (word.xMin - origin.x()) * scale;
        if (!lines.empty() && lines.back().page == word.page && std::abs(lines.back().top - top) < 1.0) {
            lines.back().text += u' ' + word.text;
            continue;
        }
        lines.push_back({word.page, x, top, (word.yMax - origin.y()) * scale, word.text});
    }
    return lines;
}

// The highest row of ink on the first page, in points from the page's top,
// rendered at dotsPerInch; -1 for a blank page or an unreadable file.
inline double InkTop(const QString& pdf, int dotsPerInch)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-gray"),
                                     QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                                     QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                     pdf, stem});
    const QImage image(stem + QStringLiteral(".png"));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return y * 72.0 / dotsPerInch;
        }
    }
    return -1;
}

} // namespace pdfcheck
