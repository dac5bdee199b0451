/*
 * Prints the text area's visual lines by giving PrintTextLines a callback that fetches and
 * converts one line at a time.
 */
#include "qt/printing.h"

#include "core/editing/wholetext.h"
#include "core/texts/messages.h"
#include "qt/coretexts.h"
#include "qt/textarea.h"
#include "qt/printer.h"
#include "qt/textdata.h"
#include "qt/translations.h"

namespace {
// Both are printer pixels, so the margin on paper shrinks as resolution grows: at 600 dots per
// inch, 350 is about 0.58 inch.
constexpr int kLeft = 350;
constexpr int kFirstLineTop = 400;

QString PrintedForm(const QString& line, const QString& family)
{
    return ToQString(PrintedLine(ViewOf(line), ViewOf(family)));
}
} // namespace

void PrintLines(TextArea& memo)
{
    try {
        PrintLines(memo, CurrentPrintTarget());
    } catch (const NoDefaultPrinter& error) {
        // Callers get a plain PlatformError with the hint appended; other errors pass through
        // unchanged.
        throw PlatformError(QString::fromUtf8(error.what()) + QStringLiteral("\n\n")
                             + Translated(kNoPrinterSaveAsPdf));
    }
}

void PrintLines(TextArea& memo, const PrintTarget& target)
{
    VisualLineList& shown = memo.VisualLines();
    const QString family = memo.TextFont().family;
    PrintTextLines(
        shown.Count(), [&](qsizetype i) { return PrintedForm(shown[i], family); }, family, memo.FontPoints(), kLeft,
        kFirstLineTop, target);
}
