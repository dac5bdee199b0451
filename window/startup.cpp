/*
 * Sets the text font at size 18 and the window title, then writes the start-up text. The showcase
 * and the demonstration word come from key clicks made in code, so they take the same path as a
 * user's clicks; the title text and the notice are added as plain text.
 */
#include "window/startup.h"

#include "commands/textfont.h"
#include "keyset/composingfont.h"
#include "platform/textdata.h"
#include "window/form1.h"
#include "window/startuptext.h"

namespace {
template <std::size_t N>
void ClickKeys(const TForm1& form, const std::array<std::string_view, N>& keys)
{
    for (std::string_view key : keys)
        form.KeyNamed(key)->Click();
}
} // namespace

void RunStartup(TForm1& form)
{
    TextFontName = kComposingFontName;
    TextFontSize = 18;

    form.SetCaption(ToQString(kWindowTitle));

    // The font comes first: Ka and vowel sign U follow the text area's font.
    for (std::string_view key : kStartupFontKeys)
        form.KeyNamed(key)->Font.SetName(TextFontName);
    form.TntMemo1->Font.SetName(TextFontName);
    form.TntMemo1->Font.SetSize(TextFontSize);

    ClickKeys(form, kShowcaseKeys);
    form.TntMemo1->Lines().Append(QString());

    ClickKeys(form, kDemonstrationWord);
    form.TntMemo1->SetText(form.TntMemo1->Text() + ToQString(kTitleText));

    TMemoLines& lines = form.TntMemo1->Lines();
    lines.Append(QString());
    lines.Append(QString());
    lines.Append(ToQString(kNoticeSentence));
    lines.Append(QString());

    AppendStartupNotice(form);
}

void AppendStartupNotice(TForm1& form)
{
    // Reads the whole text back and sets it again with one piece more, so the pieces keep their
    // order and get no line break between them.
    for (std::u16string_view piece : kStartupNotice)
        form.TntMemo1->SetText(form.TntMemo1->Text() + ToQString(piece));
}
