#include "qt/fontselection.h"

#include "qt/conversion.h"
#include "qt/textfont.h"
#include "core/editing/fontchoice.h"
#include "core/texts/messages.h"
#include "qt/keybutton.h"
#include "qt/coretexts.h"
#include "qt/fontdialog.h"
#include "qt/textarea.h"
#include "qt/messagebox.h"
#include "qt/textdata.h"
#include "qt/translations.h"

namespace {
void AskToConvertToStandard(TextArea& memo)
{
    if (AskYesNo(Translated(kConvertToStandardQuestion)))
        ConvertWholeText(memo, UnicodeForm::Standard);
}
} // namespace

void ChooseTextFont(TFontDialog& dialog, KeyButton& fontButton, const KeyLookup& keys, TextArea& memo)
{
    // The dialog opens at the text's own font, so OK without a change changes nothing.
    dialog.Font.SetName(TextFontName);
    dialog.Font.SetSize(TextFontSize);
    const bool confirmed = dialog.Execute();
    if (confirmed) {
        TextFontName = dialog.Font.Name();
        TextFontSize = dialog.Font.Size();
    }
    fontButton.setText(QStringLiteral("Font:") + TextFontName + u'(' + QString::number(TextFontSize) + u')');
    ApplyTextFont(keys, memo);
    if (OffersStandardUnicodeAfterFontDialog(confirmed, ViewOf(memo.TextFont().family), ViewOf(memo.Text())))
        AskToConvertToStandard(memo);
}

void OfferStandardUnicode(TextArea& memo)
{
    if (OffersStandardUnicode(ViewOf(memo.TextFont().family), ViewOf(memo.Text())))
        AskToConvertToStandard(memo);
}

void ApplyTextFont(const KeyLookup& keys, TextArea& memo)
{
    for (ComponentId key : kFontSelectionKeys)
        keys(key).SetFontFamily(TextFontName);
    memo.SetTextFont(TextFontName, TextFontSize);
}
