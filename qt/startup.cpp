#include "qt/startup.h"

#include "qt/keybutton.h"
#include "qt/composingfontname.h"
#include "qt/textarea.h"
#include "qt/textdata.h"
#include "core/script/startuptext.h"

#include <QWidget>

namespace {
template <std::size_t N>
void ClickKeys(const KeyLookup& keys, const std::array<ComponentId, N>& list)
{
    for (ComponentId key : list)
        keys(key).Click();
}

// Adds the start-up notice to the end of the text in one write.
void AppendStartupNotice(TextArea& memo)
{
    QString notice;
    for (std::u16string_view piece : kStartupNotice)
        notice += ToQString(piece);
    memo.SetText(memo.Text() + notice);
}
} // namespace

void RunStartup(QWidget& window, TextArea& memo, const KeyLookup& keys)
{
    window.setWindowTitle(ToQString(kWindowTitle));

    // The font comes first: Ka and vowel sign U follow the text area's font.
    for (ComponentId key : kStartupFontKeys)
        keys(key).SetFontFamily(kComposingFontName);
    memo.SetTextFont(kComposingFontName, 18);

    // The text is written in many steps but laid out once, at the end; the
    // vowel sign U still reads its own line as it is laid out at that moment.
    memo.BeginUpdate();
    ClickKeys(keys, kShowcaseKeys);
    memo.AppendLine(QString());

    ClickKeys(keys, kDemonstrationWord);
    memo.SetText(memo.Text() + ToQString(kTitleText));

    memo.AppendLine(QString());
    memo.AppendLine(QString());
    memo.AppendLine(ToQString(kNoticeSentence));
    memo.AppendLine(QString());

    AppendStartupNotice(memo);
    memo.EndUpdate();

    // The text the window opens with is where the user's history begins.
    memo.ClearUndo();
}
