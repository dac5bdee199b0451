#include "commands/editing.h"

#include "commands/messages.h"
#include "platform/button.h"
#include "platform/memo.h"
#include "platform/messagebox.h"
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
    memo.CopyToClipboard();
    ShowMessage(ToQString(kCopiedMessage));
}

void ShowAbout()
{
    ShowMessage(ToQString(kAboutProduct) + u' ' + ToQString(kAboutMaker) + u' ' + ToQString(kAboutFont));
}
