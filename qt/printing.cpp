#include "qt/printing.h"

#include "qt/textfont.h"
#include "core/editing/wholetext.h"
#include "core/texts/messages.h"
#include "qt/coretexts.h"
#include "qt/textarea.h"
#include "qt/printer.h"
#include "qt/textdata.h"
#include "qt/translations.h"

namespace {
constexpr int kLeft = 350;
constexpr int kFirstLineTop = 400;

QString PrintedForm(const QString& line)
{
    return ToQString(PrintedLine(ViewOf(line), ViewOf(TextFontName)));
}
} // namespace

void PrintLines(TextArea& memo)
{
    try {
        PrintLines(memo, CurrentPrintTarget());
    } catch (const NoDefaultPrinter& error) {
        throw PlatformError(QString::fromUtf8(error.what()) + QStringLiteral("\n\n")
                             + Translated(kNoPrinterSaveAsPdf));
    }
}

void PrintLines(TextArea& memo, const PrintTarget& target)
{
    VisualLineList& shown = memo.VisualLines();
    PrintTextLines(
        shown.Count(), [&shown](qsizetype i) { return PrintedForm(shown[i]); }, TextFontName, memo.FontPoints(), kLeft,
        kFirstLineTop, target);
}
