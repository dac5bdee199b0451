#pragma once
// The printer object: one job at a time on the system's default printer, drawn
// in the printer's device pixels from the top-left of the printable area.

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
    // The height of the text's cell (ascent + descent) in device pixels.
    int TextHeight(const QString& text) const;

private:
    friend class TPrinter;
    QPainter* painter_ = nullptr;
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

    // Tests and benchmarks print into a PDF file at a fixed resolution instead
    // of the default printer; an empty path restores the default printer.
    static void SetPdfTarget(const QString& path, int dotsPerInch);

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    TCanvas canvas_;
};

// The application's one printer object.
TPrinter& Printer();
