#include "qt/printer.h"

#include "qt/translations.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace {
PrintTarget& PrintCommandTarget()
{
    static PrintTarget target;
    return target;
}

int openJobs = 0;

// An open job, ended when it goes (also when a line could not be drawn).
class PrintJob {
public:
    explicit PrintJob(const PrintTarget& target)
    {
        if (!target.pdfPath.isEmpty()) {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setOutputFileName(target.pdfPath);
            printer_->setResolution(target.dotsPerInch);
        } else {
            // With no default printer Qt quietly prints to a PDF with no file.
            const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
            if (defaultPrinter.isNull())
                throw NoDefaultPrinter();
            printer_ = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
        }
        if (!printer_->isValid() || !painter_.begin(printer_.get()))
            throw PlatformError(Translated("Printer", "Printer selected is not valid"));
        ++openJobs;
    }
    ~PrintJob()
    {
        if (painter_.isActive()) {
            painter_.end();
            --openJobs;
        }
    }
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    QPainter& Painter() { return painter_; }
    QPrinter& Printer() { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
};
} // namespace

NoDefaultPrinter::NoDefaultPrinter()
    : PlatformError(Translated("Printer", "There is no default printer currently selected"))
{
}

void PrintTextLines(qsizetype count, const std::function<QString(qsizetype)>& line, const QString& family,
                    int points, int left, int top, const PrintTarget& target)
{
    PrintJob job(target);
    QPainter& painter = job.Painter();
    QPrinter& printer = job.Printer();

    // The size in whole printer pixels, rounded half up: the lines stand
    // that many pixels apart.
    const int pixels = (points * printer.logicalDpiY() + 36) / 72;
    QFont font;
    font.setFamilies({family});
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font, &printer);
    const int pageHeight = printer.height();

    int y = top;
    bool pageHasLines = false;
    for (qsizetype i = 0; i < count; ++i) {
        // A line whose cell would cross the bottom of the printable area goes
        // to the next page: printed there it would be cut off or, when its
        // top is just inside, lost below the paper's edge. Breaking only
        // before a line also ends the job without a blank sheet.
        if (pageHasLines && y + metrics.height() > pageHeight) {
            printer.newPage();
            y = top;
        }
        // Qt draws at the baseline; the line's text cell starts at y.
        painter.drawText(left, y + metrics.ascent(), line(i));
        pageHasLines = true;
        y += pixels;
    }
}

PrintTarget CurrentPrintTarget()
{
    return PrintCommandTarget();
}

bool PrintJobOpen()
{
    return openJobs > 0;
}

ScopedPdfPrinter::ScopedPdfPrinter(const QString& path, int dotsPerInch) : previous_(PrintCommandTarget())
{
    PrintCommandTarget() = {path, dotsPerInch};
}

ScopedPdfPrinter::~ScopedPdfPrinter()
{
    PrintCommandTarget() = previous_;
}
