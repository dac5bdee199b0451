#include "qt/editing.h"

#include "qt/conversion.h"
#include "core/editing/klip.h"
#include "core/texts/messages.h"
#include "qt/keybutton.h"
#include "qt/clipboard.h"
#include "qt/linebreaks.h"
#include "qt/memo.h"
#include "qt/messagebox.h"
#include "qt/standardunicode.h"
#include "qt/textdata.h"

void InsertTwoSpaces(TMemo& memo)
{
    memo.SetSelStart(memo.SelStart());
    memo.SetSelLength(0);
    memo.SetSelText(QStringLiteral("  "));
}

void AppendLineBreak(TMemo& memo)
{
    memo.Lines().Append(QString());
}

void ClearText(TMemo& memo, KeyButton& clearButton)
{
    memo.Clear();
    clearButton.setText(QStringLiteral("CLEAR"));
}

void CopyWholeText(TMemo& memo)
{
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
