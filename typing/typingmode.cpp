/*
 * Key-downs are looked up in one of two key maps, chosen by Shift and Caps Lock, and become clicks
 * on on-screen keys. The mode is the form's key-preview flag, which SwitchTypingMode flips;
 * FilterCharacter is handed the mode by its caller.
 */
#include "typing/typingmode.h"

#include "platform/button.h"
#include "platform/form.h"
#include "platform/keyboardstate.h"
#include "platform/memo.h"
#include "typing/keymaps.h"

namespace {
bool IsCtrlDown()
{
    return CurrentKeyboardState().ctrl;
}

bool IsShiftDown()
{
    return CurrentKeyboardState().shift;
}

bool IsCapsLockOn()
{
    return CurrentKeyboardState().capsLock;
}
} // namespace

void MapKeyDown(std::uint16_t& Key, const KeyLookup& keys)
{
    // Every Ctrl combination reaches the focused control untouched.
    if (IsCtrlDown())
        return;
    if (Key == kVirtualKeySpace) {
        keys("btSpasi").Click();
        Key = 0;
    }
    // Shift and Caps Lock cancel each other out: with both on, the lower-case map applies, as with
    // neither.
    const bool upperCase = IsShiftDown() != IsCapsLockOn();
    const std::optional<ComponentId> target =
        upperCase ? MappedKey(kUpperCaseKeyMap, Key) : MappedKey(kLowerCaseKeyMap, Key);
    if (!target)
        return;
    Key = 0;
    keys(*target).Click();
}

void FilterCharacter(bool batakMode, char16_t& Key)
{
    if (batakMode && IsSwallowed(Key))
        Key = 0;
}

void SwitchTypingMode(TForm& form, TButton& modeButton, TMemo& memo)
{
    // Flipped first, because the caption below reads the new state.
    form.SetKeyPreview(!form.KeyPreview());
    modeButton.SetCaption(form.KeyPreview() ? QStringLiteral("Mode: \u1BC0") : QStringLiteral("Mode: A"));
    memo.SetFocus();
}
