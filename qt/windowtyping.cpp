#include "qt/windowtyping.h"

#include "core/typing/phoneticrules.h"
#include "qt/keybutton.h"
#include "qt/textarea.h"
#include "qt/textdata.h"

WindowTyping::WindowTyping(TextArea& textArea, std::function<void(ComponentId)> writeKey)
    : textArea_(textArea), writeKey_(std::move(writeKey))
{
}

void WindowTyping::Reset()
{
    engine_.Reset();
    selStartAfterEdit_ = -1;
}

void WindowTyping::SwitchMode()
{
    Reset();
    engine_.SetBatakMode(!engine_.BatakMode());
}

KeyTyped WindowTyping::TypeKey(const Keystroke& stroke)
{
    if (!engine_.BatakMode())
        return {false, ToQString(stroke.text)};
    // A backslash holds only while the caret stays where the last edit left
    // it; a key without a character (Shift, an arrow) leaves it pending, and
    // an arrow's move shows at the next key.
    if (textArea_.SelectionStart() != selStartAfterEdit_ || textArea_.SelectionLength() != selLengthAfterEdit_)
        engine_.Reset();
    const QString before = engine_.Style() == TypingStyle::Keys || stroke.ctrl
                               ? QString()
                               : textArea_.TextBefore(textArea_.SelectionStart(), qsizetype(kPhoneticLookBehind));
    const TypingAction action = engine_.KeyDown(ViewOf(before), stroke);
    KeyTyped typed;
    if (const auto* edit = std::get_if<PhoneticEdit>(&action)) {
        ApplyPhoneticEdit(textArea_, *edit);
        selStartAfterEdit_ = textArea_.SelectionStart();
        selLengthAfterEdit_ = textArea_.SelectionLength();
        typed.taken = true;
    } else if (const auto* key = std::get_if<ComponentId>(&action)) {
        writeKey_(*key);
        typed.taken = true;
    }
    for (const char16_t unit : stroke.text) {
        if (!engine_.DropsCharacter(unit))
            typed.text.append(QChar(unit));
    }
    return typed;
}

void ApplyPhoneticEdit(TextArea& textArea, const PhoneticEdit& edit)
{
    if (edit.replaceBefore == 0 && edit.insert.empty())
        return;
    const QString insert = ToQString(edit.insert);
    const qsizetype start = textArea.SelectionStart();
    const qsizetype length = textArea.SelectionLength();
    // The rules count what they replace in the text before as they read it.
    const qsizetype from = textArea.PositionBefore(start, edit.replaceBefore);
    if (length == 0) {
        // At the caret the edit is typing: it runs on with the typing before it.
        textArea.ReplaceBeforeSelection(start - from, insert);
        return;
    }
    // Over a selection it replaces it, as typing over a selection does.
    textArea.Select(from, start - from + length);
    textArea.TypeText(insert);
}

void SwitchTypingMode(WindowTyping& typing, KeyButton& modeButton, TextArea& textArea)
{
    typing.SwitchMode();
    modeButton.SetCaption(ToQString(ModeCaption(typing.BatakMode(), typing.Style())));
    textArea.SetFocus();
}
