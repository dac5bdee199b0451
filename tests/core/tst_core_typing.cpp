// The typing engine's answers to keystrokes with Ctrl held, under every
// phonetic style, with no window: a shortcut such as Ctrl+K is never a
// letter for the phonetic rules, whatever text the platform gives with it.

#include "check.h"
#include "core/typing/keystroke.h"
#include "core/typing/typingengine.h"
#include "core/typing/typingstyle.h"

#include <string>
#include <variant>

namespace {
std::string Shown(const TypingAction& action)
{
    if (std::holds_alternative<PassOn>(action))
        return "passes on";
    if (const PhoneticEdit* edit = std::get_if<PhoneticEdit>(&action))
        return "edits to " + check::Shown(edit->insert);
    return "clicks a key";
}

void CtrlWithALetter()
{
    struct Letter {
        KeyboardKey key;
        char16_t character;
    };
    const Letter letters[] = {{KeyboardKey::K, u'k'}, {KeyboardKey::A, u'a'}, {KeyboardKey::B, u'b'},
                              {KeyboardKey::N, u'n'}};
    // What the platforms deliver as the text of Ctrl with a letter: nothing,
    // the control character, or the letter itself (as the input methods' keysyms).
    struct Delivered {
        const char* name;
        bool control;
        bool letter;
    };
    const Delivered deliveries[] = {{"no text", false, false}, {"control character", true, false},
                                    {"the letter", false, true}};
    const std::u16string_view befores[] = {u"", u"\u1BC5", u"\u1BC5\u1BEA"};

    for (const TypingStyleRow& row : kTypingStyles) {
        if (row.style == TypingStyle::Keys)
            continue;
        for (const Letter& letter : letters) {
            for (const Delivered& delivered : deliveries) {
                for (const bool shift : {false, true}) {
                    for (const std::u16string_view before : befores) {
                        Keystroke stroke{letter.key, {}, shift, false, true, false};
                        if (delivered.control)
                            stroke.text = std::u16string(1, char16_t(letter.character & 0x1F));
                        else if (delivered.letter)
                            stroke.text = std::u16string(1, shift ? char16_t(letter.character - 0x20) : letter.character);
                        TypingEngine phonetic;
                        phonetic.SetStyle(row.style);
                        phonetic.SetBatakMode(true);
                        TypingEngine keys;
                        keys.SetBatakMode(true);
                        const TypingAction got = phonetic.KeyDown(before, stroke);
                        const std::string name = std::string(row.menuText) + ", Ctrl+" + char(letter.character) +
                                                 (shift ? "+Shift" : "") + ", " + delivered.name + ", after " +
                                                 check::Shown(before);
                        CHECK_CASE(name.c_str(), got == keys.KeyDown(before, stroke), Shown(got));
                        CHECK_CASE(name.c_str(), std::holds_alternative<PassOn>(got), Shown(got));
                        // The rules did not take it, so its characters are not all dropped.
                        CHECK_CASE(name.c_str(), !phonetic.DropsCharacter(char16_t(letter.character & 0x1F)),
                              "the control character is dropped");
                    }
                }
            }
        }
    }
}

// The same letters without Ctrl are the rules' own: the check above is not
// passing for a style that takes nothing.
void WithoutCtrlTheRulesTakeTheLetter()
{
    for (const TypingStyleRow& row : kTypingStyles) {
        if (row.style == TypingStyle::Keys)
            continue;
        TypingEngine engine;
        engine.SetStyle(row.style);
        engine.SetBatakMode(true);
        const TypingAction got = engine.KeyDown(u"", Keystroke{KeyboardKey::B, u"b", false, false, false, false});
        CHECK_CASE(row.menuText, std::holds_alternative<PhoneticEdit>(got), Shown(got));
    }
}
} // namespace

int main()
{
    CtrlWithALetter();
    WithoutCtrlTheRulesTakeTheLetter();
    return check::Result();
}
