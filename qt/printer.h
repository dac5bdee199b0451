#pragma once
// Printing lines of text: a job on the system's default printer or into a PDF
// file, each line drawn in the printer's device pixels from the top-left of
// the printable area.

#include "qt/errors.h"

#include <QString>
#include <functional>

// The job found no default printer to print on.
class NoDefaultPrinter : public PlatformError {
public:
    NoDefaultPrinter();
};

// Where a job goes: the default printer, or a PDF file at a resolution.
struct PrintTarget {
    QString pdfPath; // empty: the default printer
    int dotsPerInch = 0;
};

// The lines 0..count-1 in the font family at that size, one below the other at the
// font's height in printer pixels, starting at (left, top); a line whose text
// cell would cross the bottom of the printable area starts the next page at
// the same top. Raises NoDefaultPrinter, or PlatformError "Printer selected
// is not valid" when the job cannot be opened; the job is over when it returns.
// Line i is read only when it is drawn, so a long text is never copied whole.
void PrintTextLines(qsizetype count, const std::function<QString(qsizetype)>& line, const QString& family,
                    int points, int left, int top, const PrintTarget& target);

// Where the Print command's jobs go: the default printer unless a
// ScopedPdfPrinter lives.
PrintTarget CurrentPrintTarget();

// Whether a print job is open (none once PrintTextLines has returned).
bool PrintJobOpen();

// While one lives, the Print command prints into a PDF file (tests and
// benchmarks); the target before it is back when it goes.
class ScopedPdfPrinter {
public:
    ScopedPdfPrinter(const QString& path, int dotsPerInch);
    ~ScopedPdfPrinter();
    ScopedPdfPrinter(const ScopedPdfPrinter&) = delete;
    ScopedPdfPrinter& operator=(const ScopedPdfPrinter&) = delete;

private:
    PrintTarget previous_;
};
