#pragma once
// The printer object: one job at a time on the system's default printer, drawn
// in the printer's device pixels from the top-left of the printable area.

#include "platform/errors.h"
#include "platform/font.h"

#include <QString>
#include <memory>

class QPainter;
class QPrinter;

class TCanvas {
public:
    // Name, Size, Height and Color; Size converts with the printer's
    // vertical resolution once a job has begun.
    TFont Font;

    // Draws text with the top-left corner of its text cell at (x, y).
    void TextOut(int x, int y, const QString& text);
    // The height of a text cell in the font (ascent + descent) in device pixels.
    int TextHeight() const;

private:
    friend class TPrinter;
    QPainter* painter_ = nullptr;
};

// BeginDoc found no default printer to print on.
class ENoDefaultPrinter : public EPlatformError {
public:
    ENoDefaultPrinter();
};

class TPrinter {
public:
    TPrinter();
    ~TPrinter();

    // Starts a job on the default printer and opens its first page. Raises
    // EPlatformError: "There is no default printer currently selected",
    // "Printer selected is not valid" or "Printing in progress".
    void BeginDoc();
    void NewPage();
    void EndDoc();

    TCanvas& Canvas() { return canvas_; }
    // The printable area's height in device pixels.
    int PageHeight() const;
    bool Printing() const { return painter_ != nullptr; }

    // Jobs go into a PDF file at that resolution instead of the default
    // printer; an empty path goes back to the default printer.
    void SetPdfOutput(const QString& path, int dotsPerInch);

private:
    friend class ScopedPdfPrinter;
    struct PdfOutput {
        QString path;
        int dotsPerInch = 0;
    };

    PdfOutput pdfOutput_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    TCanvas canvas_;
};

// The application's one printer object.
TPrinter& Printer();

// While one lives, the application's printer prints into a PDF file (tests
// and benchmarks); the output before it is back when it goes.
class ScopedPdfPrinter {
public:
    ScopedPdfPrinter(const QString& path, int dotsPerInch);
    ~ScopedPdfPrinter();
    ScopedPdfPrinter(const ScopedPdfPrinter&) = delete;
    ScopedPdfPrinter& operator=(const ScopedPdfPrinter&) = delete;

private:
    TPrinter::PdfOutput previous_;
};
