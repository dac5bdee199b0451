#include "commands/fontselection.h"

#include "commands/textfont.h"
#include "platform/button.h"
#include "platform/fontdialog.h"
#include "platform/memo.h"

void ChooseTextFont(TFontDialog& dialog, TButton& fontButton, const KeyLookup& keys, TMemo& memo)
{
    if (dialog.Execute()) {
        TextFontName = dialog.Font.Name();
        TextFontSize = dialog.Font.Size();
    }
    fontButton.SetCaption(QStringLiteral("Font:") + TextFontName + u'(' + QString::number(TextFontSize) + u')');
    ApplyTextFont(keys, memo);
}

void ApplyTextFont(const KeyLookup& keys, TMemo& memo)
{
    for (ComponentId key : kFontSelectionKeys)
        keys(key).Font.SetName(TextFontName);
    memo.Font.SetName(TextFontName);
    memo.Font.SetSize(TextFontSize);
}
