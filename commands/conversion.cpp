/*
 * Turns the text area's text between standard Unicode and the composed form, either on its way to
 * the clipboard or in place. The copy leaves the text alone and tells the user when something has
 * no standard form; the conversions rewrite the whole text. The menu items tie these to one text
 * area, held by reference.
 */
#include "commands/conversion.h"

#include "platform/clipboard.h"
#include "platform/memo.h"
#include "platform/messagebox.h"
#include "platform/translations.h"

void CopyAsStandardUnicode(TMemo& memo)
{
    const StandardText standard = ToStandardUnicode(memo.SelLength() > 0 ? memo.SelText() : memo.Text());
    SetClipboardText(standard.text);
    if (standard.withoutStandardForm > 0)
        ShowMessage(NoStandardFormMessage(standard));
}

void ConvertWholeText(TMemo& memo, UnicodeForm to)
{
    const QString old = memo.Text();
    const QString converted = to == UnicodeForm::Standard ? ToStandardUnicode(old).text : ToComposedForm(old);
    // No change, no empty step for undo to walk through.
    if (converted == old)
        return;
    // SelStart counts in the old text, so it is mapped through the conversion; as an argument it
    // is read before ReplaceAll changes anything.
    memo.ReplaceAll(converted, PositionAfterConversion(old, memo.SelStart(), to));
}

std::vector<TMenuItem> ConversionMenuItems(TMemo& memo)
{
    std::vector<TMenuItem> items;
    items.push_back({.caption = Translated("Conversion", "Copy as &standard Unicode"),
                     .shortCut = QStringLiteral("Ctrl+Shift+C"),
                     .onClick = [&memo] { CopyAsStandardUnicode(memo); }});
    items.push_back({.caption = Translated("Conversion", "Convert to standard &Unicode"),
                     .onClick = [&memo] { ConvertWholeText(memo, UnicodeForm::Standard); }});
    items.push_back({.caption = Translated("Conversion", "Convert to &composed form"),
                     .onClick = [&memo] { ConvertWholeText(memo, UnicodeForm::Composed); }});
    return items;
}
