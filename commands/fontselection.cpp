#include "commands/fontselection.h"

#include "commands/conversion.h"
#include "commands/messages.h"
#include "commands/textfont.h"
#include "keyset/composingfontname.h"
#include "platform/button.h"
#include "platform/fontdialog.h"
#include "platform/memo.h"
#include "platform/messagebox.h"
#include "platform/textdata.h"
#include "platform/translations.h"

void ChooseTextFont(TFontDialog& dialog, TButton& fontButton, const KeyLookup& keys, TMemo& memo)
{
    // The dialog opens at the text's own font, so OK without a change changes nothing.
    dialog.Font.SetName(TextFontName);
    dialog.Font.SetSize(TextFontSize);
    const bool confirmed = dialog.Execute();
    if (confirmed) {
        TextFontName = dialog.Font.Name();
        TextFontSize = dialog.Font.Size();
    }
    fontButton.SetCaption(QStringLiteral("Font:") + TextFontName + u'(' + QString::number(TextFontSize) + u')');
    ApplyTextFont(keys, memo);
    if (confirmed)
        OfferStandardUnicode(memo);
}

void OfferStandardUnicode(TMemo& memo)
{
    // Only the composing font draws composed code points as Batak; any other
    // shows them as Lepcha letters or boxes.
    if (IsComposingFont(memo.Font.Name()) || !HoldsComposedForm(memo.Text()))
        return;
    if (AskYesNo(Translated("Conversion", kConvertToStandardQuestion)))
        ConvertWholeText(memo, UnicodeForm::Standard);
}

void ApplyTextFont(const KeyLookup& keys, TMemo& memo)
{
    for (ComponentId key : kFontSelectionKeys)
        keys(key).Font.SetName(TextFontName);
    memo.Font.SetName(TextFontName);
    memo.Font.SetSize(TextFontSize);
}
