#include "core/typing/typingengine.h"

#include "core/typing/typingmode.h"
#include "core/typing/uskeys.h"

#include <utility>

namespace {

// The character the key types. The platform's text says it best (layout,
// Shift and Caps Lock included); without one, a letter or backslash key of
// a US keyboard spells it.
char16_t TypedCharacter(const Keystroke& stroke)
{
    if (!stroke.text.empty())
        return stroke.text.front();
    const char16_t letter = UsCharacterOf(stroke.key, false);
    if (letter >= u'a' && letter <= u'z')
        return stroke.shift != stroke.capsLock ? char16_t(letter - u'a' + u'A') : letter;
    if (stroke.key == KeyboardKey::Backslash && !stroke.shift)
        return u'\\';
    return 0;
}

TypingAction KeysStyleAction(const Keystroke& stroke)
{
    if (const std::optional<ComponentId> key = KeyClickedBy(stroke))
        return *key;
    return PassOn{};
}
} // namespace

void TypingEngine::SetStyle(TypingStyle style)
{
    style_ = style;
    Reset();
}

void TypingEngine::SetBatakMode(bool on)
{
    if (batakMode_ == on)
        return;
    batakMode_ = on;
    Reset();
}

void TypingEngine::Reset()
{
    typer_.Reset();
    rulesTookKeyDown_ = false;
}

TypingAction TypingEngine::KeyDown(std::u16string_view beforeCaret, const Keystroke& stroke)
{
    rulesTookKeyDown_ = false;
    if (!batakMode_)
        return PassOn{};
    if (style_ == TypingStyle::Keys || stroke.ctrl)
        return KeysStyleAction(stroke);
    const char16_t typed = TypedCharacter(stroke);
    std::optional<PhoneticEdit> edit = typed == 0 ? std::nullopt : typer_.Type(style_, beforeCaret, typed);
    // Spelling words, the space bar types one space between them, as in any
    // text, wherever the focus is; the keys style's space bar clicks the
    // Spasi key, which writes two.
    if (!edit && stroke.key == KeyboardKey::Space)
        edit = PhoneticEdit{0, u" "};
    if (!edit)
        return KeysStyleAction(stroke);
    rulesTookKeyDown_ = true;
    return std::move(*edit);
}

bool TypingEngine::DropsCharacter(char16_t unit) const
{
    return rulesTookKeyDown_ || (batakMode_ && IsDroppedInBatakMode(unit));
}
