#include "window/windowtyping.h"

#include "core/typing/phoneticrules.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/textdata.h"

void WindowTyping::Reset()
{
    engine_.Reset();
    selStartAfterEdit_ = -1;
}

void WindowTyping::KeyDown(KeyboardKey& Key, const Keystroke& stroke, bool batakMode, TMemo& memo,
                           const KeyLookup& keys)
{
    engine_.SetBatakMode(batakMode);
    // A backslash holds only while the caret stays where the last edit left
    // it; a key without a character (Shift, an arrow) leaves it pending, and
    // an arrow's move shows at the next key.
    if (memo.SelStart() != selStartAfterEdit_ || memo.SelLength() != selLengthAfterEdit_)
        engine_.Reset();
    const QString before =
        engine_.Style() == TypingStyle::Keys || !batakMode || stroke.ctrl
            ? QString()
            : memo.TextBefore(memo.SelStart(), qsizetype(kPhoneticLookBehind));
    const TypingAction action = engine_.KeyDown(ViewOf(before), stroke);
    if (const auto* edit = std::get_if<PhoneticEdit>(&action)) {
        ApplyPhoneticEdit(memo, *edit);
        selStartAfterEdit_ = memo.SelStart();
        selLengthAfterEdit_ = memo.SelLength();
        Key = KeyboardKey::None;
    } else if (const auto* key = std::get_if<ComponentId>(&action)) {
        Key = KeyboardKey::None;
        keys(*key).Click();
    }
}

void WindowTyping::FilterCharacter(char16_t& Key, bool batakMode)
{
    engine_.SetBatakMode(batakMode);
    if (engine_.DropsCharacter(Key))
        Key = 0;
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

void SwitchTypingMode(TForm& form, TButton& modeButton, TMemo& memo)
{
    form.SetKeyPreview(!form.KeyPreview());
    modeButton.SetCaption(form.KeyPreview() ? QStringLiteral("Mode: \u1BC0") : QStringLiteral("Mode: A"));
    memo.SetFocus();
}
