#include "core/typing/editorkeys.h"

#include "core/script/keytable.h"
#include "core/script/vowelsignu.h"
#include "core/typing/phoneticrules.h"

#include <variant>

namespace {
// The space key writes two spaces at the selection's start; the selected
// text stays after them.
constexpr std::u16string_view kSpaceKeyText = u"  ";
} // namespace

std::u16string CaptionOf(ComponentId key, char16_t codePoint)
{
    const KeyRow* row = FindKeyRow(key);
    if (!row)
        return {};
    const std::u16string character(1, codePoint);
    return row->labelAfter ? character + std::u16string(row->label) : std::u16string(row->label) + character;
}

KeyClick ClickOf(ComponentId key, bool composingFont, std::u16string_view shownLineBeforeSelection)
{
    if (key == ComponentId("btSpasi"))
        return {{0, std::u16string(kSpaceKeyText), true, false}, {}};
    const KeyRow* row = FindKeyRow(key);
    if (!row)
        return {};
    const char16_t codePoint = row->CodePointUnder(composingFont);
    KeyClick click{{0, std::u16string(1, codePoint), true, true}, CaptionOf(key, codePoint)};
    if (codePoint != kVowelSignU)
        return click;
    click.answer.replacesSelection = false;
    if (!composingFont)
        return click;
    // Under the composing font the consonant just before the caret, on its
    // own shown line, turns into its syllable with U; after anything else
    // the key writes nothing.
    const std::optional<std::u16string_view> replacement = VowelSignUJoining(shownLineBeforeSelection);
    click.answer.insert = replacement ? std::u16string(*replacement) : std::u16string();
    click.answer.deleteBefore = replacement ? 1 : 0;
    return click;
}

EditorKeys::EditorKeys(TextSurface& text, OnScreenKeys& keys) : text_(text), keys_(keys) {}

void EditorKeys::SwitchMode()
{
    afterEdit_ = {std::size_t(-1), 0};
    engine_.SetBatakMode(!engine_.BatakMode());
}

void EditorKeys::Click(ComponentId key)
{
    const bool composingFont = text_.InComposingFont();
    // Only vowel sign U under the composing font reads what stands before it.
    const bool readsBefore = composingFont && key == ComponentId("btPU");
    const KeyClick click = ClickOf(key, composingFont, readsBefore ? text_.ShownLineBeforeSelection(1) : u"");
    if (!click.answer.LeavesTextAlone())
        text_.Apply(click.answer);
    keys_.KeyWritten(key, click.caption);
}

KeyDownResult EditorKeys::KeyDown(const Keystroke& stroke)
{
    if (!engine_.BatakMode())
        return {false, stroke.text};
    // A key without a character (Shift, an arrow) leaves a backslash pending;
    // an arrow's move shows at the next key.
    if (text_.SelectionNow() != afterEdit_)
        engine_.Reset();
    const std::u16string before =
        engine_.Style() == TypingStyle::Keys || stroke.ctrl ? std::u16string() : text_.TextBeforeSelection(kPhoneticLookBehind);
    const TypingAction action = engine_.KeyDown(before, stroke);
    KeyDownResult result;
    if (const auto* edit = std::get_if<PhoneticEdit>(&action)) {
        const KeyAnswer answer{std::size_t(edit->replaceBefore), edit->insert, true, true};
        if (!answer.LeavesTextAlone())
            text_.Apply(answer);
        afterEdit_ = text_.SelectionNow();
        result.taken = true;
    } else if (const auto* key = std::get_if<ComponentId>(&action)) {
        Click(*key);
        result.taken = true;
    }
    for (const char16_t unit : stroke.text) {
        if (!engine_.DropsCharacter(unit))
            result.passedText += unit;
    }
    return result;
}
