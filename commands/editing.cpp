#include "commands/editing.h"

#include "commands/messages.h"
#include "keyset/standardunicode.h"
#include "platform/button.h"
#include "platform/clipboard.h"
#include "platform/memo.h"
#include "platform/messagebox.h"
#include "platform/settings.h"
#include "platform/textdata.h"

namespace {
constexpr const char* kComposedCopyForm = "composed";
}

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
    if (KlipCopiesComposedForm()) {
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

bool KlipCopiesComposedForm()
{
    return ReadCopyFormSetting() == QLatin1String(kComposedCopyForm);
}

void SetKlipCopiesComposedForm(bool composed)
{
    WriteCopyFormSetting(composed ? QString::fromLatin1(kComposedCopyForm) : QStringLiteral("standard"));
}

void ShowAbout()
{
    ShowMessage(ToQString(kAboutProduct) + u' ' + ToQString(kAboutMaker) + u' ' + ToQString(kAboutFont));
}
