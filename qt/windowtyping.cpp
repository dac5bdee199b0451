#include "qt/windowtyping.h"

#include "qt/caretline.h"
#include "qt/composingfontname.h"
#include "qt/keybutton.h"
#include "qt/textarea.h"
#include "qt/textdata.h"

WindowTyping::WindowTyping(TextArea& textArea, std::function<KeyButton*(ComponentId)> keyButton,
                           std::function<void(ComponentId)> written)
    : textArea_(textArea), keyButton_(std::move(keyButton)), written_(std::move(written)), keys_(*this, *this)
{
}

void WindowTyping::Click(ComponentId key)
{
    keys_.Click(key);
}

KeyTyped WindowTyping::TypeKey(const Keystroke& stroke)
{
    const KeyDownResult result = keys_.KeyDown(stroke);
    return {result.taken, ToQString(result.passedText)};
}

std::u16string WindowTyping::TextBeforeSelection(std::size_t count) const
{
    return textArea_.TextBefore(textArea_.SelectionStart(), qsizetype(count)).toStdU16String();
}

std::u16string WindowTyping::ShownLineBeforeSelection(std::size_t count) const
{
    const CaretLineColumn caret = GetCaretLineColumn(textArea_);
    const qsizetype from = qMax<qsizetype>(0, caret.column - qsizetype(count));
    return caret.line.text.mid(from, caret.column - from).toStdU16String();
}

std::pair<std::size_t, std::size_t> WindowTyping::SelectionNow() const
{
    return {std::size_t(textArea_.SelectionStart()), std::size_t(textArea_.SelectionLength())};
}

bool WindowTyping::InComposingFont() const
{
    return IsComposingFont(textArea_.TextFont().family);
}

void WindowTyping::Apply(const KeyAnswer& answer)
{
    const QString insert = ToQString(answer.insert);
    const qsizetype start = textArea_.SelectionStart();
    const qsizetype length = textArea_.SelectionLength();
    // The answer counts what it deletes in the text as the rules read it, a
    // line break as CR LF.
    const qsizetype from = textArea_.PositionBefore(start, qsizetype(answer.deleteBefore));
    if (!answer.replacesSelection && answer.deleteBefore == 0) {
        // Written at the selection's start, as at a caret there.
        textArea_.Select(start, 0);
        textArea_.TypeText(insert);
    } else if (length == 0 || !answer.replacesSelection) {
        // At the caret the answer is typing: it runs on with the typing
        // before it. The selected text stays after it.
        textArea_.ReplaceBeforeSelection(start - from, insert);
    } else if (from == start) {
        textArea_.TypeText(insert);
    } else {
        // Over a selection it replaces it, as typing over a selection does.
        textArea_.Select(from, start - from + length);
        textArea_.TypeText(insert);
    }
}

void WindowTyping::KeyWritten(ComponentId key, std::u16string_view caption)
{
    if (KeyButton* button = keyButton_(key); button && !caption.empty())
        button->setText(ToQString(caption));
    if (written_)
        written_(key);
}

void SwitchTypingMode(WindowTyping& typing, KeyButton& modeButton, TextArea& textArea)
{
    typing.SwitchMode();
    modeButton.SetCaption(ToQString(ModeCaption(typing.BatakMode(), typing.Style())));
    textArea.SetFocus();
}
