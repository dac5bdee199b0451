/*
 * Runs one print job at a time. BeginDoc builds the device and a painter and lends the painter to
 * the canvas, which draws through it until EndDoc takes it back. Outside a job the canvas has no
 * painter, so drawing does nothing and heights are 0. The PDF output is read in BeginDoc, so
 * changing it leaves a running job as it is.
 */
#include "platform/printer.h"

#include "platform/errors.h"
#include "platform/translations.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

void TCanvas::TextOut(int x, int y, const QString& text)
{
    if (!painter_)
        return;
    const QFont font = Font.ToQFont();
    painter_->setFont(font);
    painter_->setPen(Font.Color());
    // Qt draws at the baseline; the point given is the cell's top-left corner.
    const QFontMetrics metrics(font, painter_->device());
    // For y = 100 and an ascent of 30 the baseline lies at 130.
    painter_->drawText(x, y + metrics.ascent(), text);
}

int TCanvas::TextHeight() const
{
    if (!painter_)
        return 0;
    return QFontMetrics(Font.ToQFont(), painter_->device()).height();
}

ENoDefaultPrinter::ENoDefaultPrinter()
    : EPlatformError(Translated("Printer", "There is no default printer currently selected"))
{
}

TPrinter::TPrinter() = default;
TPrinter::~TPrinter()
{
    // Finishes a job still open while the printer it paints on exists.
    if (painter_)
        painter_->end();
}

void TPrinter::SetPdfOutput(const QString& path, int dotsPerInch)
{
    pdfOutput_ = {path, dotsPerInch};
}

void TPrinter::BeginDoc()
{
    if (painter_)
        throw EPlatformError(Translated("Printer", "Printing in progress"));

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!pdfOutput_.path.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfOutput_.path);
        printer->setResolution(pdfOutput_.dotsPerInch);
    } else {
        // With no default printer Qt quietly prints to a PDF with no file.
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull())
            throw ENoDefaultPrinter();
        printer = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
    }

    // The job is built in locals, so a throw up to this point leaves the members unset and
    // Printing() false.
    auto painter = std::make_unique<QPainter>();
    if (!printer->isValid() || !painter->begin(printer.get()))
        throw EPlatformError(Translated("Printer", "Printer selected is not valid"));

    printer_ = std::move(printer);
    painter_ = std::move(painter);
    canvas_.painter_ = painter_.get();
    // This changes the resolution but not the height in pixels: a height of -100 reads as 12
    // points at 600 dpi, and as 75 at 96.
    canvas_.Font.SetPixelsPerInch(printer_->logicalDpiY());
}

void TPrinter::NewPage()
{
    if (printer_)
        printer_->newPage();
}

void TPrinter::EndDoc()
{
    if (!painter_)
        return;
    // The painter has to end before its device is destroyed, so the printer goes last.
    painter_->end();
    canvas_.painter_ = nullptr;
    painter_.reset();
    printer_.reset();
}

int TPrinter::PageHeight() const
{
    return printer_ ? printer_->height() : 0;
}

TPrinter& Printer()
{
    static TPrinter printer;
    return printer;
}

// The old output is copied before the body replaces it, which lets nested scopes restore one
// another in reverse order.
ScopedPdfPrinter::ScopedPdfPrinter(const QString& path, int dotsPerInch) : previous_(Printer().pdfOutput_)
{
    Printer().SetPdfOutput(path, dotsPerInch);
}

ScopedPdfPrinter::~ScopedPdfPrinter()
{
    Printer().pdfOutput_ = previous_;
}
