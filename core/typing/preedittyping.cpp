#include "core/typing/preedittyping.h"

#include "core/typing/inputmethodfront.h"
#include "core/typing/phoneticrules.h"
#include "core/typing/typingmode.h"

#include <algorithm>

#include <utility>

namespace {
// Keys that only change what the next key makes.
constexpr bool IsModifierKey(KeyboardKey key)
{
    using enum KeyboardKey;
    return key == Shift || key == Ctrl || key == Alt || key == CapsLock || key == Meta || key == NumLock;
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

std::u16string PreeditTyping::TakePreedit()
{
    engine_.Reset();
    return std::exchange(preedit_, std::u16string());
}

void PreeditTyping::Clear()
{
    engine_.Reset();
    preedit_.clear();
}

PreeditStep PreeditTyping::KeyDownAfter(std::u16string_view programBefore, const Keystroke& stroke)
{
    const std::u16string_view reach = programBefore.substr(programBefore.size() - std::min(programBefore.size(), kPhoneticLookBehind));
    std::u16string seen(reach);
    seen += preedit_;
    const TypingAction action = engine_.KeyDown(seen, stroke);
    const auto* edit = std::get_if<PhoneticEdit>(&action);
    if (!edit)
        return {TakePreedit(), false};
    // The code units the edit rewrites in the program's text leave it and
    // come back, rewritten, in the preedit.
    const std::size_t fromProgram =
        std::size_t(edit->replaceBefore) > preedit_.size() ? std::size_t(edit->replaceBefore) - preedit_.size() : 0;
    const std::u16string_view taken = reach.substr(reach.size() - fromProgram);
    std::u16string rewritten(taken);
    rewritten += preedit_;
    preedit_ = AppliedTo(rewritten, *edit);
    return {{}, true, CodePointCount(taken)};
}

PreeditStep PreeditTyping::KeyDown(const Keystroke& stroke, std::u16string_view programBefore)
{
    // Shift held for the next letter must not end the word.
    if (IsModifierKey(stroke.key) && stroke.text.empty())
        return {};
    // Shortcuts of the program (Ctrl+S, Alt+F) keep their meaning.
    if (stroke.ctrl || stroke.alt)
        return {TakePreedit(), false};
    if (!preedit_.empty() && (stroke.key == KeyboardKey::Backspace || stroke.key == KeyboardKey::Escape)) {
        engine_.Reset();
        if (stroke.key == KeyboardKey::Backspace)
            preedit_.pop_back();
        else
            preedit_.clear();
        return {{}, true};
    }
    if (Style() != TypingStyle::Keys && !programBefore.empty())
        return KeyDownAfter(programBefore, stroke);
    const TypingAction action = engine_.KeyDown(preedit_, stroke);
    if (const auto* edit = std::get_if<PhoneticEdit>(&action)) {
        // In place: the engine never replaces more than it was given.
        preedit_.resize(preedit_.size() - std::size_t(edit->replaceBefore));
        preedit_ += edit->insert;
        return {{}, true};
    }
    if (Style() != TypingStyle::Keys)
        return {TakePreedit(), false};
    // The keys style: a character key writes its character; the space bar
    // stays the program's own.
    const auto* key = std::get_if<ComponentId>(&action);
    if (key && *key == ComponentId("btSpasi"))
        return {};
    std::u16string commit;
    if (key) {
        if (const std::optional<char16_t> character = StandardCharacterOf(*key))
            commit += *character;
    }
    const std::size_t written = commit.size();
    for (const char16_t unit : stroke.text) {
        if (!engine_.DropsCharacter(unit))
            commit += unit;
    }
    // The key's own characters go on with it when none was dropped.
    if (!key && commit.size() - written == stroke.text.size())
        return {};
    return {std::move(commit), true};
}
