#include "qt/printing.h"

#include "qt/textfont.h"
#include "core/texts/messages.h"
#include "qt/composingfontname.h"
#include "qt/coretexts.h"
#include "qt/textarea.h"
#include "qt/printer.h"
#include "qt/standardunicode.h"
#include "qt/textdata.h"
#include "qt/translations.h"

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

void PrintLines(TextArea& memo)
{
    try {
        PrintLines(memo, CurrentPrintTarget());
    } catch (const ENoDefaultPrinter& error) {
        throw EPlatformError(QString::fromUtf8(error.what()) + QStringLiteral("\n\n")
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
