#include "typing/phonetictyping.h"

#include "platform/keyboardstate.h"
#include "platform/memo.h"
#include "typing/keymaps.h"
#include "typing/phoneticrules.h"
#include "typing/typingmode.h"

namespace {
constexpr std::uint16_t kVirtualKeyBackslash = 220;

// The character the key types. The platform's text says it best (layout,
// Shift and Caps Lock included); without one, a letter or backslash key of
// a US keyboard spells it.
char16_t TypedCharacter(std::uint16_t key, const KeyboardState& state)
{
    if (state.typed != 0)
        return state.typed;
    if (key >= 'A' && key <= 'Z')
        return state.shift != state.capsLock ? char16_t(key) : char16_t(key - 'A' + 'a');
    if (key == kVirtualKeyBackslash && !state.shift)
        return u'\\';
    return 0;
}
} // namespace

void PhoneticTyping::SetStyle(TypingStyle style)
{
    style_ = style;
    Reset();
}

void PhoneticTyping::Reset()
{
    typer_.Reset();
    selStartAfterEdit_ = -1;
    swallowCharacters_ = false;
}

void PhoneticTyping::KeyDown(std::uint16_t& Key, TMemo& memo, const KeyLookup& keys)
{
    swallowCharacters_ = false;
    const KeyboardState state = CurrentKeyboardState();
    if (style_ == TypingStyle::Keys || state.ctrl) {
        MapKeyDown(Key, keys);
        return;
    }
    // A backslash holds only while the caret stays where the last edit left
    // it; a key without a character (Shift, an arrow) leaves it pending, and
    // an arrow's move shows at the next key.
    if (memo.SelStart() != selStartAfterEdit_ || memo.SelLength() != selLengthAfterEdit_)
        typer_.Reset();
    const char16_t typed = TypedCharacter(Key, state);
    const std::optional<PhoneticEdit> edit =
        typed == 0 ? std::nullopt
                   : typer_.Type(style_, memo.TextBefore(memo.SelStart(), qsizetype(kPhoneticLookBehind)), typed);
    if (!edit) {
        MapKeyDown(Key, keys);
        return;
    }
    ApplyPhoneticEdit(memo, *edit);
    selStartAfterEdit_ = memo.SelStart();
    selLengthAfterEdit_ = memo.SelLength();
    swallowCharacters_ = true;
    Key = 0;
}

void PhoneticTyping::FilterCharacter(char16_t& Key) const
{
    if (swallowCharacters_)
        Key = 0;
}

void ApplyPhoneticEdit(TMemo& memo, const PhoneticEdit& edit)
{
    if (edit.replaceBefore == 0 && edit.insert.isEmpty())
        return;
    const qsizetype start = memo.SelStart();
    const qsizetype length = memo.SelLength();
    if (length == 0) {
        // At the caret the edit is typing: it runs on with the typing before it.
        memo.ReplaceBeforeSelection(edit.replaceBefore, edit.insert);
        return;
    }
    // Over a selection it replaces it, as typing over a selection does.
    memo.SetSelStart(start - edit.replaceBefore);
    memo.SetSelLength(edit.replaceBefore + length);
    memo.SetSelText(edit.insert);
}
