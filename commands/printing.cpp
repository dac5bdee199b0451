#include "commands/printing.h"

#include "commands/textfont.h"
#include "platform/memo.h"
#include "platform/printer.h"

#include <cstdlib>

namespace {
constexpr int kLeft = 350;
constexpr int kFirstLineTop = 400;
} // namespace

void PrintLines(TMemo& memo)
{
    TPrinter& printer = Printer();
    printer.BeginDoc();

    TFont& font = printer.Canvas().Font;
    font.SetName(TextFontName);
    font.SetSize(memo.Font.Size());
    font.SetColor(Qt::black);

    TMemoLines& lines = memo.Lines();
    const qsizetype count = lines.Count();
    int y = kFirstLineTop;
    for (qsizetype i = 0; i < count; ++i) {
        printer.Canvas().TextOut(kLeft, y, lines[i]);
        y += std::abs(font.Height());
        // A page ends when a line's advance reaches its bottom; the last line
        // opens no page after it, so the job ends without a blank sheet.
        if (y >= printer.PageHeight() && i + 1 < count) {
            printer.NewPage();
            y = kFirstLineTop;
        }
    }
    printer.EndDoc();
}
