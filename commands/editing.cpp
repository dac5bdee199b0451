#include "commands/editing.h"

#include "commands/conversion.h"
#include "core/texts/messages.h"
#include "platform/button.h"
#include "platform/clipboard.h"
#include "platform/memo.h"
#include "platform/messagebox.h"
#include "platform/standardunicode.h"
#include "platform/textdata.h"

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

void ClearText(TMemo& memo, TButton& clearButton)
{
    memo.Clear();
    clearButton.SetCaption(QStringLiteral("CLEAR"));
}

void CopyWholeText(TMemo& memo)
{
    memo.SelectAll();
    if (OutputKeepsComposedForm()) {
        memo.CopyToClipboard();
        ShowMessage(ToQString(kCopiedMessage));
        return;
    }
    const StandardText standard = ToStandardUnicode(memo.SelText());
    if (!standard.text.isEmpty())
        SetClipboardText(standard.text);
    ShowMessage(ToQString(kCopiedMessage));
    if (standard.withoutStandardForm > 0)
        ShowMessage(NoStandardFormMessage(standard));
}

void ShowAbout()
{
    ShowMessage(ToQString(kAboutProduct) + u' ' + ToQString(kAboutMaker) + u' ' + ToQString(kAboutFont));
}
