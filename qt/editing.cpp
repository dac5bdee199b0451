/*
 * Carries out button commands on the text area, which holds the text; the functions keep no state
 * of their own.
 */
#include "qt/editing.h"

#include "qt/conversion.h"
#include "core/editing/klip.h"
#include "core/texts/messages.h"
#include "qt/keybutton.h"
#include "qt/clipboard.h"
#include "qt/linebreaks.h"
#include "qt/textarea.h"
#include "qt/messagebox.h"
#include "qt/standardunicode.h"
#include "qt/textdata.h"

void AppendLineBreak(TextArea& textArea)
{
    textArea.AppendLine(QString());
}

void ClearText(TextArea& textArea, KeyButton& clearButton)
{
    textArea.Clear();
    clearButton.setText(QStringLiteral("CLEAR"));
}

void CopyWholeText(TextArea& textArea)
{
    // The selection must come first: both SelectedText and CopyToClipboard below work from it.
    textArea.SelectAll();
    // Klip! copies the text as other programs read it, every line break CR LF.
    const KlipCopy copy = KlipOf(ViewOf(WithCrLf(textArea.SelectedText())), OutputKeepsComposedForm());
    // Text that can go out unchanged is copied by the text area itself; otherwise the converted
    // text is set, and only when KlipOf asks for it.
    if (copy.copiesAsItStands)
        textArea.CopyToClipboard();
    else if (copy.setsClipboard)
        SetClipboardText(ToQString(copy.standardText));
    ShowMessage(ToQString(kCopiedMessage));
    if (copy.withoutStandardForm > 0)
        ShowMessage(NoStandardFormMessage({ToQString(copy.standardText), int(copy.withoutStandardForm)}));
}

void ShowAbout()
{
    ShowMessage(ToQString(kAboutProduct) + u' ' + ToQString(kAboutMaker) + u' ' + ToQString(kAboutFont));
}
