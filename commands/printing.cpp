#include "commands/printing.h"

#include "commands/textfont.h"
#include "core/texts/messages.h"
#include "platform/composingfontname.h"
#include "platform/coretexts.h"
#include "platform/memo.h"
#include "platform/printer.h"
#include "platform/standardunicode.h"
#include "platform/textdata.h"
#include "platform/translations.h"

#include <cstdlib>

namespace {
constexpr int kLeft = 350;
constexpr int kFirstLineTop = 400;

// The composing font shapes the standard form of a syllable into the glyphs
// of its composed code point (a vowel sign U placed as a mark may land a
// printer dot away), and the PDF's text layer (search, copy, screen readers)
// then reads Batak in place of Lepcha letters. Other fonts draw what the text
// holds.
QString PrintedForm(const QString& line)
{
    return IsComposingFont(TextFontName) ? ToStandardUnicode(line).text : line;
}
} // namespace

void PrintLines(TMemo& memo)
{
    try {
        PrintLines(memo, Printer());
    } catch (const ENoDefaultPrinter& error) {
        throw EPlatformError(QString::fromUtf8(error.what()) + QStringLiteral("\n\n")
                             + Translated(kNoPrinterSaveAsPdf));
    }
}

void PrintLines(TMemo& memo, TPrinter& printer)
{
    printer.BeginDoc();

    TFont& font = printer.Canvas().Font;
    font.SetName(TextFontName);
    font.SetSize(memo.Font.Size());
    font.SetColor(Qt::black);

    TMemoLines& lines = memo.Lines();
    const qsizetype count = lines.Count();
    int y = kFirstLineTop;
    bool pageHasLines = false;
    for (qsizetype i = 0; i < count; ++i) {
        const QString line = lines[i];
        // A line whose cell would cross the bottom of the printable area goes
        // to the next page: printed there it would be cut off or, when its
        // top is just inside, lost below the paper's edge. Breaking only
        // before a line also ends the job without a blank sheet.
        if (pageHasLines && y + printer.Canvas().TextHeight() > printer.PageHeight()) {
            printer.NewPage();
            y = kFirstLineTop;
        }
        printer.Canvas().TextOut(kLeft, y, PrintedForm(line));
        pageHasLines = true;
        y += std::abs(font.Height());
    }
    printer.EndDoc();
}
