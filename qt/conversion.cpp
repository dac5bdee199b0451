/*
 * Connects the core's text conversions to the text area, the clipboard and the settings. The
 * commands take the text and selection start from the text area, let the core compute a result,
 * and put it back or copy it. The choice of output form is held in the program settings and not
 * here, so copying, saving and the menu's check mark read the same value.
 */
#include "qt/conversion.h"

#include "core/editing/standardcopy.h"
#include "core/editing/wholetext.h"
#include "core/script/signorder.h"
#include "qt/clipboard.h"
#include "qt/textarea.h"
#include "qt/messagebox.h"
#include "qt/settings.h"
#include "qt/textdata.h"
#include "qt/translations.h"

// The core decides what the copy form setting means, as for every front end.
bool OutputKeepsComposedForm()
{
    return ReadProgramSettings().copyKeepsComposedForm;
}

void SetOutputKeepsComposedForm(bool composed)
{
    WriteCopyFormSetting(composed ? ToQString(kComposedCopyForm) : QStringLiteral("standard"));
}

QString TextAsItLeaves(const QString& text)
{
    return OutputKeepsComposedForm() ? text : ToStandardUnicode(text).text;
}

void CopyAsStandardUnicode(TextArea& textArea)
{
    // The core gets the whole text with the selection's start and length, and decides what an
    // empty selection means.
    const StandardCopy copy = StandardCopyOf(ViewOf(textArea.Text()), std::size_t(textArea.SelectionStart()),
                                             std::size_t(textArea.SelectionLength()));
    SetClipboardText(ToQString(copy.text));
    // The clipboard is filled first, so the copy is already there when the message appears.
    if (copy.withoutStandardForm > 0)
        ShowMessage(NoStandardFormMessage({ToQString(copy.text), int(copy.withoutStandardForm)}));
}

void ConvertWholeText(TextArea& textArea, UnicodeForm to)
{
    const QString old = textArea.Text();
    // An empty result means there is nothing to change; skipping ReplaceAll then adds no undo step
    // and leaves the caret alone.
    if (const std::optional<RewrittenText> converted = WholeTextConverted(ViewOf(old), std::size_t(textArea.SelectionStart()), to))
        textArea.ReplaceAll(ToQString(converted->text), qsizetype(converted->caret));
}

void FixSignOrder(TextArea& textArea)
{
    const QString old = textArea.Text();
    if (const std::optional<RewrittenText> fixed = SignOrderFixed(ViewOf(old), std::size_t(textArea.SelectionStart())))
        textArea.ReplaceAll(ToQString(fixed->text), qsizetype(fixed->caret));
}

void MarkMisorderedSigns(TextArea& textArea)
{
    // The callback sees one paragraph at a time, so span positions count from that paragraph's
    // start and not from the start of the text.
    textArea.MarkSpans([](QStringView paragraph) {
        std::vector<MarkedSpan> spans;
        for (const SignOrderSpan& span : MisorderedSigns(ViewOf(paragraph)))
            spans.push_back({qsizetype(span.start), qsizetype(span.length)});
        return spans;
    });
}

std::vector<MenuEntry> ConversionMenuItems(TextArea& textArea)
{
    std::vector<MenuEntry> items;
    // The entries hold a reference to the text area, which must outlive them.
    items.push_back({.caption = Translated("Conversion", "Copy as &standard Unicode"),
                     .shortCuts = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                     .onClick = [&textArea] { CopyAsStandardUnicode(textArea); }});
    items.push_back({.caption = Translated("Conversion", "Convert to standard &Unicode"),
                     .onClick = [&textArea] { ConvertWholeText(textArea, UnicodeForm::Standard); }});
    items.push_back({.caption = Translated("Conversion", "Convert to &composed form"),
                     .onClick = [&textArea] { ConvertWholeText(textArea, UnicodeForm::Composed); }});
    items.push_back({.caption = Translated("Conversion", "Fix the order of Batak signs"),
                     .onClick = [&textArea] { FixSignOrder(textArea); }});
    // Both the click and the check mark read the setting afresh, so the mark follows a change made
    // elsewhere.
    items.push_back({.caption = Translated("Conversion", "Copies and files keep the composing font's own form"),
                     .onClick = [] { SetOutputKeepsComposedForm(!OutputKeepsComposedForm()); },
                     .checked = [] { return OutputKeepsComposedForm(); },
                     .radio = false});
    return items;
}
