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

// How many code units of the program's text before the caret are kept.
constexpr std::size_t kKeptUnits = kProgramLookBehind;

// Whether two ends of the program's text may be the same text: the shorter
// ends the longer.
bool SameEnd(std::u16string_view a, std::u16string_view b)
{
    return a.size() <= b.size() ? b.ends_with(a) : a.ends_with(b);
}

// Text a key types, with no control character (Enter, Tab, Backspace and
// Escape come as control characters).
bool IsTypedText(std::u16string_view text)
{
    return !text.empty()
           && std::ranges::none_of(text, [](char16_t unit) { return unit < 0x20 || (unit >= 0x7F && unit < 0xA0); });
}

// The code units of the last code point of the text.
std::size_t LastCodePointUnits(std::u16string_view text)
{
    if (text.size() >= 2 && text.back() >= 0xDC00 && text.back() <= 0xDFFF && text[text.size() - 2] >= 0xD800
        && text[text.size() - 2] <= 0xDBFF)
        return 2;
    return text.empty() ? 0 : 1;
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
    typed_.clear();
}

void PreeditTyping::ProgramReported(std::u16string_view before)
{
    offered_ = true;
    interrupted_ = false;
    before = before.substr(before.size() - std::min(before.size(), kKeptUnits));
    for (std::size_t at = 0; at < unreported_.size(); ++at) {
        if (!SameEnd(unreported_[at], before))
            continue;
        // Our own step reported late: what came after it still stands.
        if (at + 1 < unreported_.size()) {
            unreported_.erase(unreported_.begin(), unreported_.begin() + std::ptrdiff_t(at + 1));
            return;
        }
        break;
    }
    unreported_.clear();
    programBefore_.assign(before);
}

void PreeditTyping::ProgramOffersText()
{
    offered_ = true;
}

void PreeditTyping::ProgramTellsNothing()
{
    offered_ = false;
    programBefore_.clear();
    unreported_.clear();
    typed_.clear();
}

std::u16string PreeditTyping::TakePreedit()
{
    engine_.Reset();
    // The front end commits it at the caret.
    if (offered_)
        Apply(0, preedit_);
    typed_.clear();
    return std::exchange(preedit_, std::u16string());
}

void PreeditTyping::Clear()
{
    engine_.Reset();
    preedit_.clear();
    typed_.clear();
    ForgetProgramText();
    interrupted_ = true;
}

void PreeditTyping::ForgetProgramText()
{
    programBefore_.clear();
    unreported_.clear();
}

void PreeditTyping::Apply(std::size_t deletedUnits, std::u16string_view committed)
{
    if (deletedUnits == 0 && committed.empty())
        return;
    if (deletedUnits != 0) {
        programBefore_.resize(programBefore_.size() - std::min(deletedUnits, programBefore_.size()));
        typed_.resize(typed_.size() - std::min(deletedUnits, typed_.size()));
        if (offered_)
            unreported_.push_back(programBefore_);
    }
    if (!committed.empty()) {
        programBefore_ += committed;
        typed_ += committed;
        if (programBefore_.size() > kKeptUnits)
            programBefore_.erase(0, programBefore_.size() - kKeptUnits);
        if (typed_.size() > programBefore_.size())
            typed_.erase(0, typed_.size() - programBefore_.size());
        if (offered_)
            unreported_.push_back(programBefore_);
    }
    // A program that never reports (a test's, a remote one) must not make
    // this grow.
    if (unreported_.size() > kKeptUnits)
        unreported_.erase(unreported_.begin());
}

KeyAnswer PreeditTyping::KeyDownIntoText(const Keystroke& stroke)
{
    // The word being typed ends where the caret left it (a click the
    // program reported) or the program changed it.
    if (!std::u16string_view(programBefore_).ends_with(typed_))
        typed_.clear();
    const bool wordKey = !stroke.ctrl && !stroke.alt;
    // Escape drops only a word still in the preedit (left from before the
    // program told its text); what stands typed in the text stays.
    if (wordKey && stroke.key == KeyboardKey::Escape && !preedit_.empty()) {
        engine_.Reset();
        preedit_.clear();
        return {0, {}, true};
    }
    if (wordKey && stroke.key == KeyboardKey::Backspace && !(typed_.empty() && preedit_.empty())) {
        engine_.Reset();
        KeyAnswer answer{0, {}, true};
        if (!preedit_.empty()) {
            preedit_.pop_back();
        } else {
            answer.deleteBefore = 1;
            Apply(LastCodePointUnits(typed_), {});
        }
        // A word left from before the program told its text goes in now.
        answer.insert = std::exchange(preedit_, std::u16string());
        Apply(0, answer.insert);
        return answer;
    }
    const std::u16string_view before = programBefore_;
    const std::u16string_view reach = before.substr(before.size() - std::min(before.size(), kPhoneticLookBehind));
    std::u16string seen(reach);
    seen += preedit_;
    const TypingAction action = wordKey ? engine_.KeyDown(seen, stroke) : TypingAction(PassOn{});
    // The space the rules write ends the word, as any character typed there.
    const auto* edit = stroke.key == KeyboardKey::Space ? nullptr : std::get_if<PhoneticEdit>(&action);
    if (!edit) {
        KeyAnswer answer{0, TakePreedit(), false};
        // A character that ends the word (a space, a full stop, a digit) is
        // committed, not handed back: Qt's modules hand a key back through
        // the window system's queue, behind the commits of the keys typed
        // after it, and the space would land inside the next word.
        if (wordKey && IsTypedText(stroke.text)) {
            answer.insert += stroke.text;
            answer.taken = true;
            Apply(0, stroke.text);
            typed_.clear();
            return answer;
        }
        // The program changes its text by the key itself, and reports it.
        ForgetProgramText();
        return answer;
    }
    // The units the edit rewrites leave the program's text (or the preedit
    // left from before it told its text) and come back rewritten.
    const std::size_t replaced = std::size_t(edit->replaceBefore);
    const std::size_t fromProgram = replaced > preedit_.size() ? replaced - preedit_.size() : 0;
    std::u16string commit = preedit_.substr(0, preedit_.size() - (replaced - fromProgram));
    commit += edit->insert;
    preedit_.clear();
    KeyAnswer answer{CodePointCount(reach.substr(reach.size() - fromProgram)), commit, true};
    Apply(fromProgram, commit);
    answer.insert = std::move(commit);
    return answer;
}

KeyAnswer PreeditTyping::KeyDown(const Keystroke& stroke)
{
    // Shift held for the next letter must not end the word.
    if (IsModifierKey(stroke.key) && stroke.text.empty())
        return {};
    if (Style() != TypingStyle::Keys && offered_)
        return KeyDownIntoText(stroke);
    // Shortcuts of the program (Ctrl+S, Alt+F) keep their meaning.
    if (stroke.ctrl || stroke.alt)
        return {0, TakePreedit(), false};
    if (!preedit_.empty() && (stroke.key == KeyboardKey::Backspace || stroke.key == KeyboardKey::Escape)) {
        engine_.Reset();
        if (stroke.key == KeyboardKey::Backspace)
            preedit_.pop_back();
        else
            preedit_.clear();
        return {0, {}, true};
    }
    const TypingAction action = engine_.KeyDown(preedit_, stroke);
    // The space of a phonetic style ends the word and stays the program's own.
    if (const auto* edit = std::get_if<PhoneticEdit>(&action); edit && stroke.key != KeyboardKey::Space) {
        // In place: the engine never replaces more than it was given.
        preedit_.resize(preedit_.size() - std::size_t(edit->replaceBefore));
        preedit_ += edit->insert;
        return {0, {}, true};
    }
    if (Style() != TypingStyle::Keys)
        return {0, TakePreedit(), false};
    // The keys style: a character key writes its character; the space bar
    // stays the program's own.
    const auto* key = std::get_if<ComponentId>(&action);
    KeyAnswer answer;
    if (!key || *key != ComponentId("btSpasi")) {
        if (key) {
            if (const std::optional<char16_t> character = StandardCharacterOf(*key))
                answer.insert += *character;
        }
        const std::size_t written = answer.insert.size();
        for (const char16_t unit : stroke.text) {
            if (!engine_.DropsCharacter(unit))
                answer.insert += unit;
        }
        // The key's own characters go on with it when none was dropped.
        answer.taken = key || answer.insert.size() - written != stroke.text.size();
        if (!answer.taken)
            answer.insert.clear();
    }
    if (answer.taken)
        Apply(0, answer.insert);
    else
        ForgetProgramText();
    return answer;
}
