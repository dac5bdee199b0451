#include "typing/preedittyping.h"

#include "typing/typingmode.h"

#include <utility>

namespace {
constexpr std::uint16_t kVirtualKeyBackspace = 8, kVirtualKeyEscape = 27;

// Shift, Ctrl, Alt and Caps Lock pressed on their own.
constexpr bool IsModifierKey(std::uint16_t key)
{
    return key == 16 || key == 17 || key == 18 || key == 20;
}
} // namespace

PreeditTyping::PreeditTyping(TypingStyle style)
{
    engine_.SetBatakMode(true);
    engine_.SetStyle(style);
}

void PreeditTyping::SetStyle(TypingStyle style)
{
    engine_.SetStyle(style);
    preedit_.clear();
}

QString PreeditTyping::TakePreedit()
{
    engine_.Reset();
    return std::exchange(preedit_, QString());
}

void PreeditTyping::Clear()
{
    engine_.Reset();
    preedit_.clear();
}

PreeditStep PreeditTyping::KeyDown(const Keystroke& stroke)
{
    // Shift held for the next letter must not end the word.
    if (IsModifierKey(stroke.key) && stroke.text.isEmpty())
        return {QString(), false};
    // Shortcuts of the program (Ctrl+S, Alt+F) keep their meaning.
    if (stroke.ctrl || stroke.alt)
        return {TakePreedit(), false};
    if (!preedit_.isEmpty() && (stroke.key == kVirtualKeyBackspace || stroke.key == kVirtualKeyEscape)) {
        engine_.Reset();
        if (stroke.key == kVirtualKeyBackspace)
            preedit_.chop(1);
        else
            preedit_.clear();
        return {QString(), true};
    }
    const TypingAction action = engine_.KeyDown(preedit_, stroke);
    if (const auto* edit = std::get_if<PhoneticEdit>(&action)) {
        preedit_ = AppliedTo(preedit_, *edit);
        return {QString(), true};
    }
    if (Style() != TypingStyle::Keys)
        return {TakePreedit(), false};
    // The keys style: a character key writes its character; the space bar
    // stays the program's own.
    const auto* key = std::get_if<ComponentId>(&action);
    if (key && *key == ComponentId("btSpasi"))
        return {QString(), false};
    QString commit;
    if (key) {
        if (const std::optional<char16_t> character = StandardCharacterOf(*key))
            commit += QChar(*character);
    }
    QString kept;
    for (const QChar unit : stroke.text) {
        if (!engine_.DropsCharacter(unit.unicode()))
            kept += unit;
    }
    // The key's own characters go on with it when none was dropped.
    if (!key && kept == stroke.text)
        return {QString(), false};
    return {commit + kept, true};
}
