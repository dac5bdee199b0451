/*
 * Carries out small editing commands directly on the text area it is handed, keeping nothing
 * between calls. Copying works out the Klip form first, then lets the text area copy itself or
 * sets the clipboard, and reports by message.
 */
#include "commands/editing.h"

#include "commands/conversion.h"
#include "core/editing/klip.h"
#include "core/texts/messages.h"
#include "platform/button.h"
#include "platform/clipboard.h"
#include "platform/linebreaks.h"
#include "platform/memo.h"
#include "platform/messagebox.h"
#include "platform/standardunicode.h"
#include "platform/textdata.h"

void InsertTwoSpaces(TMemo& memo)
{
    memo.SetSelStart(memo.SelStart());
    // With no length selected, the spaces replace nothing: they go in where the selection began.
    memo.SetSelLength(0);
    memo.SetSelText(QStringLiteral("  "));
}

void AppendLineBreak(TMemo& memo)
{
    memo.Lines().Append(QString());
}

void ClearText(TMemo& memo, TButton& clearButton)
{
    memo.Clear();
    clearButton.SetCaption(QStringLiteral("CLEAR"));
}

void CopyWholeText(TMemo& memo)
{
    // The copy is worked out from SelText, so everything must be selected before it is read.
    memo.SelectAll();
    // Klip! copies the text as other programs read it, every line break CR LF.
    const KlipCopy copy = KlipOf(ViewOf(WithCrLf(memo.SelText())), OutputKeepsComposedForm());
    if (copy.copiesAsItStands)
        memo.CopyToClipboard();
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
