/*
 * Applies one chosen font to the caption, the listed keys and the text area, then may offer
 * conversion. ChooseTextFont runs the dialog and hands the result to ApplyTextFont; both offers
 * judge the text area's current font and text and share AskToConvertToStandard.
 */
#include "qt/fontselection.h"

#include "qt/conversion.h"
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
    const FamilyAndPoints shown{memo.TextFont().family, memo.FontPoints()};
    const std::optional<FamilyAndPoints> chosen = AskTextFont(fontButton.window(), shown);
    const bool confirmed = chosen.has_value();
    // Cancel falls back to the font shown, so the caption and keys are still brought in line with
    // the text area.
    const FamilyAndPoints font = confirmed ? *chosen : shown;
    fontButton.setText(QStringLiteral("Font:") + font.family + u'(' + QString::number(font.points) + u')');
    ApplyTextFont(keys, memo, font);
    // Must follow ApplyTextFont: the family is read back from the text area, which has the new one
    // only from then on.
    if (OffersStandardUnicodeAfterFontDialog(confirmed, ViewOf(memo.TextFont().family), ViewOf(memo.Text())))
        AskToConvertToStandard(memo);
}

void OfferStandardUnicode(TextArea& memo)
{
    if (OffersStandardUnicode(ViewOf(memo.TextFont().family), ViewOf(memo.Text())))
        AskToConvertToStandard(memo);
}

void ApplyTextFont(const KeyLookup& keys, TextArea& memo, const FamilyAndPoints& font)
{
    for (ComponentId key : kFontSelectionKeys)
        keys(key).SetFontFamily(font.family);
    memo.SetTextFont(font.family, font.points);
}
