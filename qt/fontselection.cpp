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

void ChooseTextFont(KeyButton& fontButton, const KeyLookup& keys, TextArea& memo)
{
    // The dialog opens at the text's own font, so OK without a change changes nothing.
    const std::optional<FamilyAndPoints> chosen = AskTextFont(fontButton.window(), {TextFontName, TextFontSize});
    const bool confirmed = chosen.has_value();
    if (confirmed) {
        TextFontName = chosen->family;
        TextFontSize = chosen->points;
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
