// The editor's keys with no window: clicks of on-screen keys and key-downs
// in Batak mode, answered once by the core and carried out on a plain text
// surface (a string with CR LF breaks, its selection and whether the font is
// the composing one; every line shown whole). What is checked is the text
// and selection after each key, the captions shown and the keys passed on.

#include "check.h"
#include "core/typing/editorkeys.h"
#include "core/typing/phoneticrules.h"

#include <string>
#include <vector>

namespace {

class PlainSurface final : public TextSurface, public OnScreenKeys {
public:
    std::u16string text;
    std::size_t anchor = 0, caret = 0;
    bool composing = false;
    std::vector<std::pair<ComponentId, std::u16string>> written;
    // How many code units the keys read before the caret, all keys together.
    std::size_t unitsRead = 0;

    std::size_t Start() const { return std::min(anchor, caret); }
    std::size_t Length() const { return std::max(anchor, caret) - Start(); }

    std::u16string TextBeforeSelection(std::size_t count) const override
    {
        const std::size_t from = Start() - std::min(count, Start());
        const_cast<PlainSurface*>(this)->unitsRead += Start() - from;
        return text.substr(from, Start() - from);
    }
    std::u16string ShownLineBeforeSelection(std::size_t count) const override
    {
        const std::size_t lineStart = text.rfind(u"\r\n", Start() == 0 ? 0 : Start() - 1);
        const std::size_t from = lineStart == std::u16string::npos || Start() < 2 ? 0 : lineStart + 2;
        const std::size_t start = std::max(from, Start() - std::min(count, Start()));
        const_cast<PlainSurface*>(this)->unitsRead += Start() - start;
        return text.substr(start, Start() - start);
    }
    std::pair<std::size_t, std::size_t> SelectionNow() const override { return {Start(), Length()}; }
    bool InComposingFont() const override { return composing; }
    void Apply(const KeyAnswer& answer) override
    {
        const std::size_t from = Start() - answer.deleteBefore;
        const std::size_t removed = answer.deleteBefore + (answer.replacesSelection ? Length() : 0);
        text.replace(from, removed, answer.insert);
        anchor = caret = from + answer.insert.size();
    }
    void KeyWritten(ComponentId key, std::u16string_view caption) override
    {
        written.emplace_back(key, std::u16string(caption));
    }
};

Keystroke Letter(KeyboardKey key, char16_t character, bool shift = false)
{
    return Keystroke{key, std::u16string(1, character), shift, false, false, false};
}

// Clicks of the keys under both fonts, with and without a selection.
void ClicksWriteWhatTheKeyWrites()
{
    struct Row {
        const char* name;
        std::u16string text;
        std::size_t anchor, caret;
        bool composing;
        ComponentId key;
        std::u16string after;
        std::size_t caretAfter;
        std::u16string caption; // empty: none shown
    };
    const Row rows[] = {
        {"Ba at the caret", u"ab", 1, 1, false, ComponentId("btBa"), u"a\u1BC5b", 2, u"Ba/\u1BC5"},
        {"Ba over a selection", u"abcd", 3, 1, false, ComponentId("btBa"), u"a\u1BC5d", 2, u"Ba/\u1BC5"},
        {"Ka under another font is HA", u"", 0, 0, false, ComponentId("btKa"), u"\u1BC2", 1, u"Ka/\u1BC2"},
        {"Ka under the composing font", u"", 0, 0, true, ComponentId("btKa"), u"\u1BF4", 1, u"Ka/\u1BF4"},
        {"space: two at the selection's start, the selection stays after",
         u"abcd", 1, 3, false, ComponentId("btSpasi"), u"a  bcd", 3, u""},
        {"U under another font: inserted at the selection's start",
         u"\u1BC5xy", 1, 3, false, ComponentId("btPU"), u"\u1BC5\u1BEExy", 2, u"$U/  \u1BEE"},
        {"U joins BA under the composing font", u"a\u1BC5", 2, 2, true, ComponentId("btPU"), u"a\u1C13", 2, u"$U/  \u1BEE"},
        {"U joins the consonant before a selection, which stays",
         u"\u1BC5xy", 1, 3, true, ComponentId("btPU"), u"\u1C13xy", 1, u"$U/  \u1BEE"},
        {"U keeps a U of its own where the font has no syllable", u"\u1BD7", 1, 1, true, ComponentId("btPU"),
         u"\u1BD7\u1BEE", 2, u"$U/  \u1BEE"},
        {"U after a vowel writes nothing", u"\u1BC5\u1BEA", 2, 2, true, ComponentId("btPU"), u"\u1BC5\u1BEA", 2,
         u"$U/  \u1BEE"},
        {"U at a line's start writes nothing", u"\u1BC5\r\n", 3, 3, true, ComponentId("btPU"), u"\u1BC5\r\n", 3,
         u"$U/  \u1BEE"},
    };
    for (const Row& row : rows) {
        check::Case c(row.name);
        PlainSurface surface;
        surface.text = row.text;
        surface.anchor = row.anchor;
        surface.caret = row.caret;
        surface.composing = row.composing;
        EditorKeys keys(surface, surface);
        keys.Click(row.key);
        CHECK(surface.text == row.after);
        CHECK(surface.caret == row.caretAfter);
        CHECK(surface.Length() == 0);
        CHECK(surface.written.size() == 1);
        if (!surface.written.empty()) {
            CHECK(surface.written[0].first == row.key);
            CHECK(surface.written[0].second == row.caption);
        }
    }
}

// Key-downs in Batak mode: the rules rewrite the text before the caret
// through the surface, an on-screen key a key names is clicked (its caption
// shown), and the characters not dropped are passed on.
void KeyDownsInBatakMode()
{
    PlainSurface surface;
    EditorKeys keys(surface, surface);
    CHECK(keys.KeyDown(Letter(KeyboardKey::K, u'k')) == (KeyDownResult{false, u"k"}));
    keys.SwitchMode();
    // The keys style clicks the key under K: its caption changes.
    CHECK(keys.KeyDown(Letter(KeyboardKey::K, u'k')) == (KeyDownResult{true, u""}));
    CHECK(surface.text == u"\u1BC2");
    CHECK(surface.written.back().second == u"Ka/\u1BC2");
    // An unmapped letter is used up by nothing and dropped; Shift+1 goes on.
    CHECK(keys.KeyDown(Letter(KeyboardKey::A, u'a')) == (KeyDownResult{false, u""}));
    CHECK(keys.KeyDown(Letter(KeyboardKey::Digit1, u'!', true)) == (KeyDownResult{false, u"!"}));

    keys.SetStyle(TypingStyle::PhoneticToba);
    surface.text.clear();
    surface.anchor = surface.caret = 0;
    for (const auto& [key, character] : {std::pair{KeyboardKey::H, u'h'}, {KeyboardKey::O, u'o'}, {KeyboardKey::R, u'r'},
                                         {KeyboardKey::A, u'a'}, {KeyboardKey::S, u's'}})
        CHECK(keys.KeyDown(Letter(key, character)).taken);
    CHECK(surface.text == u"\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2");
    // The space bar writes one space; a vowel then starts a syllable of its own.
    CHECK(keys.KeyDown(Letter(KeyboardKey::Space, u' ')) == (KeyDownResult{true, u""}));
    CHECK(keys.KeyDown(Letter(KeyboardKey::A, u'a')).taken);
    CHECK(surface.text == u"\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2 \u1BC0");
    // The rules read only the few code units before the caret, however long
    // the text: what the window asks of its text area at every key.
    surface.text = std::u16string(100000, u'x');
    surface.anchor = surface.caret = surface.text.size();
    surface.unitsRead = 0;
    keys.KeyDown(Letter(KeyboardKey::B, u'b'));
    CHECK(surface.unitsRead <= kPhoneticLookBehind);
}

// A backslash holds only while the caret stays where the rules left it.
void ABackslashGoesWhenTheCaretMoves()
{
    for (const bool moved : {false, true}) {
        check::Case c(moved ? "moved" : "not moved");
        PlainSurface surface;
        surface.text = u"ab";
        surface.anchor = surface.caret = 2;
        EditorKeys keys(surface, surface);
        keys.SwitchMode();
        keys.SetStyle(TypingStyle::PhoneticToba);
        keys.KeyDown(Letter(KeyboardKey::Backslash, u'\\'));
        if (moved)
            surface.anchor = surface.caret = 1;
        keys.KeyDown(Letter(KeyboardKey::B, u'b'));
        CHECK(surface.text == (moved ? u"a\u1BC5\u1BF2b" : u"abb"));
    }
}

// What every front applies: a vowel after a silenced consonant deletes the
// killer (one code point) and writes nothing; g after NA and its killer
// deletes both.
void AnswersCountWhatTheyDelete()
{
    struct Row {
        const char* name;
        std::u16string before;
        KeyboardKey key;
        char16_t character;
        std::size_t deleted;
        std::u16string inserted;
    };
    const Row rows[] = {
        {"a after BA and its killer", u"\u1BC5\u1BF2", KeyboardKey::A, u'a', 1, u""},
        {"o after BA and its killer", u"\u1BC5\u1BF2", KeyboardKey::O, u'o', 1, u"\u1BEC"},
        {"g after a vowel, NA and its killer", u"\u1BD6\u1BC9\u1BF2", KeyboardKey::G, u'g', 2, u"\u1BF0"},
    };
    for (const Row& row : rows) {
        check::Case c(row.name);
        PlainSurface surface;
        surface.text = row.before;
        surface.anchor = surface.caret = row.before.size();
        EditorKeys keys(surface, surface);
        keys.SwitchMode();
        keys.SetStyle(TypingStyle::PhoneticToba);
        keys.KeyDown(Letter(row.key, row.character));
        CHECK(surface.text == row.before.substr(0, row.before.size() - row.deleted) + row.inserted);
    }
}
} // namespace

int main()
{
    ClicksWriteWhatTheKeyWrites();
    KeyDownsInBatakMode();
    ABackslashGoesWhenTheCaretMoves();
    AnswersCountWhatTheyDelete();
    return check::Result();
}
