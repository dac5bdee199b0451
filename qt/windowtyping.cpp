#include "qt/windowtyping.h"

#include "core/typing/phoneticrules.h"
#include "qt/keybutton.h"
#include "qt/memo.h"
#include "qt/textdata.h"

WindowTyping::WindowTyping(TMemo& memo, std::function<void(ComponentId)> writeKey)
    : memo_(memo), writeKey_(std::move(writeKey))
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
    if (memo_.SelStart() != selStartAfterEdit_ || memo_.SelLength() != selLengthAfterEdit_)
        engine_.Reset();
    const QString before = engine_.Style() == TypingStyle::Keys || stroke.ctrl
                               ? QString()
                               : memo_.TextBefore(memo_.SelStart(), qsizetype(kPhoneticLookBehind));
    const TypingAction action = engine_.KeyDown(ViewOf(before), stroke);
    KeyTyped typed;
    if (const auto* edit = std::get_if<PhoneticEdit>(&action)) {
        ApplyPhoneticEdit(memo_, *edit);
        selStartAfterEdit_ = memo_.SelStart();
        selLengthAfterEdit_ = memo_.SelLength();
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

void ApplyPhoneticEdit(TMemo& memo, const PhoneticEdit& edit)
{
    if (edit.replaceBefore == 0 && edit.insert.empty())
        return;
    const QString insert = ToQString(edit.insert);
    const qsizetype start = memo.SelStart();
    const qsizetype length = memo.SelLength();
    // The rules count what they replace in the text before as they read it.
    const qsizetype from = memo.PositionBefore(start, edit.replaceBefore);
    if (length == 0) {
        // At the caret the edit is typing: it runs on with the typing before it.
        memo.ReplaceBeforeSelection(start - from, insert);
        return;
    }
    // Over a selection it replaces it, as typing over a selection does.
    memo.SetSelStart(from);
    memo.SetSelLength(start - from + length);
    memo.SetSelText(insert);
}

void SwitchTypingMode(WindowTyping& typing, KeyButton& modeButton, TMemo& memo)
{
    typing.SwitchMode();
    modeButton.setText(typing.BatakMode() ? QStringLiteral("Mode: \u1BC0") : QStringLiteral("Mode: A"));
    memo.SetFocus();
}
