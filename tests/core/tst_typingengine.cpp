// The typing engine alone, with no window and no widget library: the words
// and keys of the window's typing tests typed through the engine into a plain
// string, and single keystrokes, Shift, Caps Lock, Ctrl and Alt included, to
// the action each one gives. Standard C++ alone, so that it runs under Wine
// too.

#include "check.h"
#include "core/script/keytable.h"
#include "core/typing/inputmethodfront.h"
#include "core/typing/preedittyping.h"
#include "core/typing/typingengine.h"
#include "core/typing/typingmode.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {
constexpr TypingStyle kKeys = TypingStyle::Keys;
constexpr TypingStyle kToba = TypingStyle::PhoneticToba;
constexpr TypingStyle kMandailing = TypingStyle::PhoneticMandailing;
constexpr TypingStyle kKaro = TypingStyle::PhoneticKaro;

std::u16string Units(std::initializer_list<char16_t> units)
{
    return std::u16string(units);
}

[[noreturn]] void Fatal(const char* what, std::string_view name)
{
    std::fprintf(stderr, "%s %.*s\n", what, int(name.size()), name.data());
    std::abort();
}

// The words of a space-separated list.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        if (end != 0)
            words.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return words;
}

// A key of a US keyboard: the physical key and its characters without and
// with Shift.
struct UsKey {
    const char* name;
    KeyboardKey key;
    char16_t plain, shifted;
};

using enum KeyboardKey;
constexpr UsKey kUsKeys[] = {
    {"1", Digit1, u'1', u'!'}, {"2", Digit2, u'2', u'@'}, {"0", Digit0, u'0', u')'},
    {"comma", Comma, u',', u'<'}, {"period", Period, u'.', u'>'}, {"grave", Grave, u'`', u'~'},
    {"minus", Minus, u'-', u'_'}, {"backslash", Backslash, u'\\', u'|'}, {"space", Space, u' ', u' '},
    {"return", Enter, u'\r', u'\r'}, {"backspace", Backspace, u'\b', u'\b'}, {"left", Left, 0, 0},
    {"escape", Escape, 0x1B, 0x1B}, {"shiftkey", Shift, 0, 0},
};

// The letter keys of a US keyboard, a to z.
constexpr KeyboardKey kLetterKeys[] = {A, B, C, D, E, F, G, H, I, J, K, L, M,
                                       N, O, P, Q, R, S, T, U, V, W, X, Y, Z};

// "k", "e+shift", "a+caps+shift", "k+ctrl", "k+alt".
Keystroke StrokeNamed(std::string_view word)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t plus = word.find('+', start);
        parts.push_back(word.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start));
        if (plus == std::string_view::npos)
            break;
        start = plus + 1;
    }
    const auto has = [&](std::string_view part) { return std::find(parts.begin(), parts.end(), part) != parts.end(); };
    Keystroke stroke;
    stroke.shift = has("shift");
    stroke.capsLock = has("caps");
    stroke.ctrl = has("ctrl");
    stroke.alt = has("alt");
    const std::string_view name = parts.front();
    if (name.size() == 1 && name.front() >= 'a' && name.front() <= 'z') {
        const char16_t letter = char16_t(name.front());
        stroke.key = kLetterKeys[letter - u'a'];
        // xkb: Caps Lock shifts letters only; Ctrl makes the control character.
        const char16_t typed = stroke.ctrl ? char16_t(letter & 0x1F)
                               : stroke.shift != stroke.capsLock ? char16_t(letter - u'a' + u'A')
                                                                 : letter;
        stroke.text = std::u16string(1, typed);
        return stroke;
    }
    for (const UsKey& key : kUsKeys) {
        if (name == key.name) {
            stroke.key = key.key;
            const char16_t typed = stroke.shift ? key.shifted : key.plain;
            stroke.text = typed ? std::u16string(1, typed) : std::u16string();
            return stroke;
        }
    }
    Fatal("no key", name);
}

// The window's text area under a font other than the composing one, the caret
// always at the end: an edit replaces the end, a clicked key writes its code
// point (Spasi two spaces), and the characters that are not dropped are typed.
class PlainTextArea {
public:
    explicit PlainTextArea(TypingEngine& engine) : engine_(engine) {}

    void Press(const Keystroke& stroke)
    {
        const TypingAction action = engine_.KeyDown(text_, stroke);
        if (const auto* edit = std::get_if<PhoneticEdit>(&action)) {
            text_ = AppliedTo(text_, *edit);
        } else if (const auto* key = std::get_if<ComponentId>(&action)) {
            if (*key == ComponentId("btSpasi"))
                text_ += u"  ";
            else
                text_ += CodePointOf(*key);
        }
        // Ctrl combinations are the text area's shortcuts, no typing.
        if (stroke.ctrl)
            return;
        for (const char16_t unit : stroke.text) {
            if (engine_.DropsCharacter(unit))
                continue;
            if (unit == u'\b') {
                if (!text_.empty())
                    text_.pop_back();
            } else if (unit == u'\r') {
                text_ += u"\r\n";
            } else {
                text_ += unit;
            }
        }
    }

    const std::u16string& Text() const { return text_; }

private:
    static char16_t CodePointOf(ComponentId key)
    {
        for (const KeyRow& row : kKeyTable) {
            if (row.key == key)
                return row.codePoint;
        }
        Fatal("no character key", key.Name());
    }

    TypingEngine& engine_;
    std::u16string text_;
};

std::string Shown(const TypingAction& action)
{
    if (std::holds_alternative<PassOn>(action))
        return "passes on";
    if (const PhoneticEdit* edit = std::get_if<PhoneticEdit>(&action))
        return "replaces " + std::to_string(edit->replaceBefore) + " with " + check::Shown(edit->insert);
    return "clicks " + std::string(std::get<ComponentId>(action).Name());
}

std::string Shown(const KeyAnswer& answer)
{
    return "commit " + check::Shown(answer.insert) + (answer.taken ? ", taken" : ", not taken") + ", delete "
           + std::to_string(answer.deleteBefore);
}

// The rows of the window's typing tests, typed through the engine.
void WindowTablesThroughTheEngine()
{
    struct Row {
        const char* name;
        TypingStyle style;
        bool batakMode;
        const char* keys;
        std::u16string expected;
    };
    const Row rows[] = {
        // Keys style.
        {"keys: k writes KA", kKeys, true, "k", Units({0x1BC2})},
        {"keys: k then u", kKeys, true, "k u", Units({0x1BC2, 0x1BEE})},
        {"keys: a f q v write nothing", kKeys, true, "a f q v", u""},
        {"keys: Shift+A", kKeys, true, "a+shift", Units({0x1BC0})},
        {"keys: Caps Lock A", kKeys, true, "a+caps", Units({0x1BC0})},
        {"keys: Caps Lock and Shift k", kKeys, true, "k+caps+shift", Units({0x1BC2})},
        {"keys: Caps Lock and Shift a", kKeys, true, "a+caps+shift", u""},
        {"keys: Shift+1 types !", kKeys, true, "1+shift", u"!"},
        {"keys: Caps Lock digits", kKeys, true, "1+caps 2+caps", u""},
        {"keys: Shift+comma", kKeys, true, "comma+shift", Units({0x1BDD})},
        {"keys: Caps Lock comma", kKeys, true, "comma+caps", Units({0x1BDD, u','})},
        {"keys: grave", kKeys, true, "grave", Units({0x1BF2})},
        {"keys: Shift+grave", kKeys, true, "grave+shift", u"~"},
        {"keys: space", kKeys, true, "space+caps", u"  "},
        {"keys: Ctrl+space", kKeys, true, "space+ctrl", u""},
        {"keys: Ctrl+k", kKeys, true, "k+ctrl", u""},
        {"keys: Alt is not consulted", kKeys, true, "k+alt", Units({0x1BC2})},
        {"keys: Backspace", kKeys, true, "k k backspace", Units({0x1BC2})},
        {"keys: Return", kKeys, true, "k return k", Units({0x1BC2, u'\r', u'\n', 0x1BC2})},
        {"Latin mode", kToba, false, "h o r a s space 1 comma+shift", u"horas 1<"},
        {"Toba horas", kToba, true, "h o r a s", Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2})},
        {"Toba tangan", kToba, true, "t a n g a n", Units({0x1BD6, 0x1BDD, 0x1BC9, 0x1BF2})},
        {"Toba buku", kToba, true, "b u k u", Units({0x1BC5, 0x1BEE, 0x1BC2, 0x1BEE})},
        {"Mandailing horas", kMandailing, true, "h o r a s", Units({0x1BC4, 0x1BEC, 0x1BD2, 0x1BDA, 0x1BF2})},
        {"Mandailing buku", kMandailing, true, "b u k u", Units({0x1BC5, 0x1BEE, 0x1BC4, 0x1BE6, 0x1BEE})},
        {"Toba with Shift", kToba, true, "h+shift o+shift r+shift a+shift s+shift", Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2})},
        {"Toba with Caps Lock", kToba, true, "h+caps o+caps r+caps a+caps s+caps", Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2})},
        {"Toba Shift+E is EE", kToba, true, "b e+shift", Units({0x1BC5, 0x1BE9})},
        {"Toba Caps Lock and Shift e is e", kToba, true, "b e+caps+shift", Units({0x1BC5, 0x1BE9})},
        {"Mandailing e is EE, x is E", kMandailing, true, "b e b x", Units({0x1BC5, 0x1BE9, 0x1BC5, 0x1BE7})},
        {"Toba x is the other e sign, z writes nothing", kToba, true, "x z", Units({0x1BC0, 0x1BE7})},
        {"backslash letter", kToba, true, "backslash x b", Units({u'x', 0x1BC5, 0x1BF2})},
        {"backslash sign", kToba, true, "backslash minus backslash 1", u"-1"},
        {"backslash then Return", kToba, true, "backslash return b", Units({u'\r', u'\n', 0x1BC5, 0x1BF2})},
        {"Toba digits", kToba, true, "1 2 0", Units({0x03EE, 0x0968, 0x03C2})},
        {"Toba space is one space", kToba, true, "b a space b", Units({0x1BC5, u' ', 0x1BC5, 0x1BF2})},
        {"keys space is Spasi", kKeys, true, "b space", Units({0x1BC5, u' ', u' '})},
        {"Toba Shift digits", kToba, true, "1+shift comma+shift", Units({u'!', 0x1BDD})},
        {"Toba punctuation", kToba, true, "b minus period", Units({0x1BC5, 0x1BF2, u'-', u'.'})},
        {"Toba Ctrl+k", kToba, true, "k+ctrl", u""},
        {"Backspace, then a vowel", kToba, true, "h o backspace a", Units({0x1BC2, 0x1BC0})},
        {"Backspace inside ng", kToba, true, "t a n g backspace a", Units({0x1BD6, 0x1BC0})},
    };
    for (const Row& row : rows) {
        check::Case name(row.name);
        TypingEngine engine;
        engine.SetStyle(row.style);
        engine.SetBatakMode(row.batakMode);
        PlainTextArea area(engine);
        for (const std::string_view word : Words(row.keys))
            area.Press(StrokeNamed(word));
        CHECK_EQ(area.Text(), row.expected);
    }
}

// One keystroke after a given text: its action and whether its own
// character then reaches the text.
void KeystrokeToAction()
{
    struct Row {
        const char* name;
        TypingStyle style;
        std::u16string before;
        Keystroke stroke;
        TypingAction action;
        bool characterDropped;
    };
    const auto edit = [](int replace, const std::u16string& insert) {
        return TypingAction(PhoneticEdit{replace, insert});
    };
    const auto click = [](ComponentId key) { return TypingAction(key); };
    const TypingAction pass = PassOn{};
    const std::u16string ba = Units({0x1BC5, 0x1BF2});
    const std::u16string haPangolat = Units({0x1BC2, 0x1BF2});
    // A key that makes no character: the key alone tells the letter.
    Keystroke bare = StrokeNamed("k");
    bare.text.clear();
    // Another layout: the letter the K key makes is no Latin one, so the
    // keys style's click of that key stands.
    Keystroke cyrillic = StrokeNamed("k");
    cyrillic.text = std::u16string(1, u'\u043B');
    const Row rows[] = {
        {"Toba k", kToba, u"", StrokeNamed("k"), edit(0, haPangolat), true},
        {"Toba Shift+K", kToba, u"", StrokeNamed("k+shift"), edit(0, haPangolat), true},
        {"Toba Caps Lock K", kToba, u"", StrokeNamed("k+caps"), edit(0, haPangolat), true},
        {"Toba Alt+k", kToba, u"", StrokeNamed("k+alt"), edit(0, haPangolat), true},
        {"Toba Ctrl+k", kToba, u"", StrokeNamed("k+ctrl"), pass, false},
        {"Toba Ctrl+space", kToba, u"", StrokeNamed("space+ctrl"), pass, true},
        {"Toba Shift+E after BA", kToba, ba, StrokeNamed("e+shift"), edit(1, Units({0x1BE9})), true},
        {"Toba Caps Lock E after BA", kToba, ba, StrokeNamed("e+caps"), edit(1, Units({0x1BE9})), true},
        {"Toba Caps Lock Shift+e after BA", kToba, ba, StrokeNamed("e+caps+shift"), edit(1, Units({0x1BE9})), true},
        {"Toba a after BA", kToba, ba, StrokeNamed("a"), edit(1, u""), true},
        {"Toba g after NA", kToba, Units({0x1BC9, 0x1BF2}), StrokeNamed("g"), edit(2, Units({0x1BDD, 0x1BF2})), true},
        {"Toba x writes the other e sign", kToba, u"", StrokeNamed("x"), edit(0, Units({0x1BC0, 0x1BE7})), true},
        {"Toba z writes nothing", kToba, u"", StrokeNamed("z"), edit(0, u""), true},
        {"Toba backslash", kToba, u"", StrokeNamed("backslash"), edit(0, u""), true},
        {"Toba 1 clicks its key", kToba, u"", StrokeNamed("1"), click("btHij"), true},
        {"Toba Shift+1 passes", kToba, u"", StrokeNamed("1+shift"), pass, false},
        {"Toba space is one space", kToba, u"", StrokeNamed("space"), edit(0, u" "), true},
        {"Karo Shift+space is one space", kKaro, ba, StrokeNamed("space+shift"), edit(0, u" "), true},
        {"keys space clicks Spasi", kKeys, u"", StrokeNamed("space"), click("btSpasi"), true},
        {"Toba Return passes", kToba, u"", StrokeNamed("return"), pass, false},
        {"Toba Backspace passes", kToba, ba, StrokeNamed("backspace"), pass, false},
        {"Toba Left passes", kToba, ba, StrokeNamed("left"), pass, false},
        {"Mandailing s", kMandailing, u"", StrokeNamed("s"), edit(0, Units({0x1BDA, 0x1BF2})), true},
        {"Mandailing k", kMandailing, u"", StrokeNamed("k"), edit(0, Units({0x1BC4, 0x1BE6, 0x1BF2})), true},
        {"keys k", kKeys, u"", StrokeNamed("k"), click("btKa"), true},
        {"keys a", kKeys, u"", StrokeNamed("a"), pass, true},
        {"keys Shift+a", kKeys, u"", StrokeNamed("a+shift"), click("btA"), true},
        {"keys Caps Lock comma", kKeys, u"", StrokeNamed("comma+caps"), click("btNga"), false},
        {"Toba k without text", kToba, u"", bare, edit(0, haPangolat), true},
        {"Toba Cyrillic on the K key", kToba, u"", cyrillic, click("btKa"), false},
    };
    for (const Row& row : rows) {
        check::Case name(row.name);
        TypingEngine engine;
        engine.SetStyle(row.style);
        engine.SetBatakMode(true);
        const TypingAction got = engine.KeyDown(row.before, row.stroke);
        CHECK_CASE(row.name, got == row.action, Shown(got) + ", expected " + Shown(row.action));
        if (!row.stroke.text.empty())
            CHECK_EQ(engine.DropsCharacter(row.stroke.text.front()), row.characterDropped);
    }
}

// Latin mode takes nothing and drops nothing, whatever the style.
void LatinModePassesEverything()
{
    for (const TypingStyle style : {kKeys, kToba, kMandailing}) {
        TypingEngine engine;
        engine.SetStyle(style);
        for (const char* name : {"k", "a", "space", "1", "backslash", "comma+shift"}) {
            check::Case row(name);
            const Keystroke stroke = StrokeNamed(name);
            CHECK(engine.KeyDown({}, stroke) == TypingAction(PassOn{}));
            CHECK(!engine.DropsCharacter(stroke.text.front()));
        }
    }
}

// A pending backslash goes with a change of style or mode and with Reset.
void BackslashIsForgotten()
{
    for (const std::string_view between : {"", "style", "mode", "reset"}) {
        check::Case row(between.empty() ? "nothing" : std::string(between));
        TypingEngine engine;
        engine.SetStyle(kToba);
        engine.SetBatakMode(true);
        engine.KeyDown({}, StrokeNamed("backslash"));
        if (between == "style") {
            engine.SetStyle(kToba);
        } else if (between == "mode") {
            engine.SetBatakMode(false);
            engine.SetBatakMode(true);
        } else if (between == "reset") {
            engine.Reset();
        }
        // z is no letter of the rules: escaped it writes itself, else nothing.
        const TypingAction z = engine.KeyDown({}, StrokeNamed("z"));
        CHECK(z == TypingAction(PhoneticEdit{0, between.empty() ? u"z" : u""}));
    }
}

// The engine as input methods use it: the word in a preedit of its own,
// committed by the keys the rules do not take.
void PreeditTypingRows()
{
    struct Row {
        const char* name;
        TypingStyle style;
        const char* keys;
        std::vector<std::u16string> committed;
        std::u16string preedit;
        bool lastTaken;
    };
    const std::u16string horas = Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2});
    const Row rows[] = {
        {"word", kToba, "h o r a s", {}, horas, true},
        {"space commits", kToba, "h o r a s space", {horas}, u"", false},
        {"Shift alone keeps the word", kToba, "b shiftkey e+shift", {}, Units({0x1BC5, 0x1BE9}), true},
        {"Ctrl commits", kToba, "b a c+ctrl", {Units({0x1BC5})}, u"", false},
        {"Alt commits", kToba, "b a f+alt", {Units({0x1BC5})}, u"", false},
        {"Left commits", kToba, "b a left", {Units({0x1BC5})}, u"", false},
        {"Backspace", kToba, "h o backspace", {}, Units({0x1BC2}), true},
        {"Backspace when empty", kToba, "backspace", {}, u"", false},
        {"Escape", kToba, "h o escape", {}, u"", true},
        {"Caps Lock digit commits and passes", kToba, "b a 1+caps", {Units({0x1BC5})}, u"", false},
        {"Mandailing", kMandailing, "s a period", {Units({0x1BDA})}, u"", false},
        {"layout", kKeys, "k u", {Units({0x1BC2}), Units({0x1BEE})}, u"", true},
        {"layout Caps Lock comma", kKeys, "comma+caps", {Units({0x1BDD, u','})}, u"", true},
        {"layout unmapped letter", kKeys, "a", {}, u"", true},
        {"layout space", kKeys, "space", {}, u"", false},
        {"layout Shift+1", kKeys, "1+shift", {}, u"", false},
    };
    for (const Row& row : rows) {
        check::Case name(row.name);
        PreeditTyping typing(row.style);
        std::vector<std::u16string> commits;
        bool taken = false;
        for (const std::string_view word : Words(row.keys)) {
            const KeyAnswer step = typing.KeyDown(StrokeNamed(word));
            if (!step.insert.empty())
                commits.push_back(step.insert);
            taken = step.taken;
        }
        CHECK_EQ(commits.size(), row.committed.size());
        for (std::size_t i = 0; i < std::min(commits.size(), row.committed.size()); ++i)
            CHECK_EQ(commits[i], row.committed[i]);
        CHECK_EQ(std::u16string(typing.Preedit()), row.preedit);
        CHECK_EQ(taken, row.lastTaken);
    }
}

// Typing into a program that offers its text: its reports of our own
// steps may come after the next keys; such an old report must not hide
// what those keys wrote, while a report of its own change (a click) is
// what the rules read next.
void LateReportsOfTheProgram()
{
    PreeditTyping typing(kToba);
    typing.ProgramReported(u"");
    std::u16string text;
    const auto type = [&](const char* key) {
        const KeyAnswer step = typing.KeyDown(StrokeNamed(key));
        text.resize(text.size() - step.deleteBefore);
        text += step.insert;
        return step;
    };
    type("h");
    type("o");
    const std::u16string afterO = text;
    type("r");
    // The program now reports the text as it was after "o".
    typing.ProgramReported(afterO.substr(0, afterO.size() - 1));
    typing.ProgramReported(afterO);
    KeyAnswer step = type("a");
    CHECK_CASE("late report", step == (KeyAnswer{1, {}, true}), Shown(step));
    CHECK_EQ(text, Units({0x1BC2, 0x1BEC, 0x1BD2}));
    // A click behind a word of another program's own: its text is read.
    typing.ProgramReported(u"ᯅ᯲");
    step = type("a");
    CHECK_CASE("a click's report", step == (KeyAnswer{1, {}, true}), Shown(step));
}

// A word left in the preedit while the program told no text: once the
// program reports its text, Escape still drops that word, commits
// nothing, and is used up.
void EscapeDropsAWordLeftInThePreedit()
{
    PreeditTyping typing(kToba);
    CHECK(typing.KeyDown(StrokeNamed("h")) == (KeyAnswer{0, {}, true}));
    CHECK_EQ(std::u16string(typing.Preedit()), Units({0x1BC2, 0x1BF2}));
    typing.ProgramReported(u"x");
    CHECK(typing.KeyDown(StrokeNamed("escape")) == (KeyAnswer{0, {}, true}));
    CHECK_EQ(std::u16string(typing.Preedit()), std::u16string());
}

// After an interruption the typing asks for the program's text once; a
// report, or a program that tells none, answers it.
void AnInterruptionAsksForTheProgramText()
{
    PreeditTyping typing(kToba);
    CHECK(!typing.NeedsProgramText());
    typing.ProgramOffersText();
    CHECK(typing.NeedsProgramText());
    typing.ProgramReported(u"x");
    CHECK(!typing.NeedsProgramText());
    typing.KeyDown(StrokeNamed("h"));
    CHECK(!typing.NeedsProgramText());
    typing.Clear();
    CHECK(typing.NeedsProgramText());
    typing.ProgramReported(u"xᯂ᯲");
    CHECK(typing.KeyDown(StrokeNamed("a")) == (KeyAnswer{1, {}, true}));
    // A key passed on waits for the program's own report.
    typing.KeyDown(StrokeNamed("left"));
    CHECK(!typing.NeedsProgramText());
    typing.Clear();
    typing.ProgramTellsNothing();
    CHECK(!typing.NeedsProgramText());
}

// The input methods' glue: what Fcitx and IBus report of a key-down
// (keysym, the character of their keysym table, xkb's key code, X11's
// modifier mask) as the engine's keystroke.
void FrameworkKeystrokes()
{
    struct Row {
        const char* name;
        unsigned keysym;
        unsigned character;
        unsigned keyCode;
        unsigned state;
        Keystroke expected;
    };
    const auto stroke = [](KeyboardKey key, std::u16string text, bool shift = false, bool caps = false,
                           bool ctrl = false, bool alt = false) {
        return Keystroke{key, std::move(text), shift, caps, ctrl, alt};
    };
    const Row rows[] = {
        {"k by its key code", 0x6Bu, 0x6Bu, 45u, 0u, stroke(K, u"k")},
        {"Shift+a", 0x41u, 0x41u, 38u, 1u, stroke(A, u"A", true)},
        {"Caps Lock a", 0x41u, 0x41u, 38u, 2u, stroke(A, u"A", false, true)},
        {"Ctrl+c", 0x63u, 0x63u, 54u, 4u, stroke(C, u"c", false, false, true)},
        {"Alt+f", 0x66u, 0x66u, 41u, 8u, stroke(F, u"f", false, false, false, true)},
        {"Super+f", 0x66u, 0x66u, 41u, (1u << 26), stroke(F, u"f", false, false, false, true)},
        {"Mod4+f", 0x66u, 0x66u, 41u, (1u << 6), stroke(F, u"f", false, false, false, true)},
        {"Cyrillic on the K key", 0x6CBu, 0x43Bu, 45u, 0u, stroke(K, u"\u043B")},
        {"no key code: the US key of the character", 0x3Cu, 0x3Cu, 0u, 1u, stroke(Comma, u"<", true)},
        {"Caps Lock key", 0xFFE5u, 0u, 66u, 0u, stroke(CapsLock, u"")},
        {"Caps Lock without key code", 0xFFE5u, 0u, 0u, 0u, stroke(CapsLock, u"")},
        {"AltGr", 0xFE03u, 0u, 108u, 0u, stroke(Alt, u"")},
        {"Super alone", 0xFFEBu, 0u, 133u, 0u, stroke(Meta, u"")},
        {"Num Lock", 0xFF7Fu, 0u, 77u, 0u, stroke(NumLock, u"")},
        {"BackSpace", 0xFF08u, 0x08u, 22u, 0u, stroke(Backspace, u"\b")},
        {"Return", 0xFF0Du, 0x0Du, 36u, 0u, stroke(Enter, u"\r")},
        {"keypad Enter", 0xFF8Du, 0x0Du, 104u, 0u, stroke(Enter, u"\r")},
        {"Shift+Tab", 0xFE20u, 0u, 23u, 1u, stroke(Tab, u"\t", true)},
        {"Escape", 0xFF1Bu, 0x1Bu, 9u, 0u, stroke(Escape, u"\x1B")},
        {"keypad 1", 0xFFB1u, 0x31u, 87u, 16u, stroke(Keypad1, u"1")},
        {"Delete makes no text", 0xFFFFu, 0x7Fu, 119u, 0u, stroke(KeyboardKey::None, u"")},
        {"a character beyond the BMP", 0x1010000u, 0x10000u, 0u, 0u, stroke(KeyboardKey::None, u"\U00010000")},
    };
    for (const Row& row : rows) {
        check::Case name(row.name);
        const Keystroke got = FrameworkKeystroke(row.keysym, char32_t(row.character), row.keyCode, row.state);
        CHECK_EQ(int(got.key), int(row.expected.key));
        CHECK_EQ(got.text, row.expected.text);
        CHECK(got == row.expected);
    }
}

// Input method names: "mirong-" and a style's setting, nothing else.
void InputMethodNames()
{
    for (const TypingStyleRow& row : kTypingStyles) {
        const std::string name = InputMethodOf(row.style);
        // The settings are ASCII.
        std::string expected = "mirong-";
        for (const char16_t unit : row.setting) {
            CHECK(unit < 0x80);
            expected += char(unit);
        }
        CHECK_EQ(name, expected);
        CHECK(StyleOfInputMethod(name) == row.style);
    }
    for (const char* other : {"mirong-", "mirong-phonetic", "mirong-keys2", "keyboard-us", "phonetic-toba", ""})
        CHECK_CASE(other, !StyleOfInputMethod(other), "a style");
}

// UTF-8 both ways, surrogate pairs and malformed input included, and
// the text before a caret counted in code points in long texts. The
// compiler's own UTF-8, UTF-16 and UTF-32 of the same literal are what the
// codec is checked against.
void Utf8AndTheTextBeforeTheCaret()
{
    std::u16string units;
    std::string expectedUtf8;
    std::u32string codePoints;
    for (int i = 0; i < 20; ++i) {
        units += u"horas \u1BC2\u1BEC\u1BD2\u1BD8\u1BF2 caf\u00E9 \U0001F600 ";
        const std::u8string piece = u8"horas \u1BC2\u1BEC\u1BD2\u1BD8\u1BF2 caf\u00E9 \U0001F600 ";
        expectedUtf8.append(piece.begin(), piece.end());
        codePoints += U"horas \u1BC2\u1BEC\u1BD2\u1BD8\u1BF2 caf\u00E9 \U0001F600 ";
    }
    CHECK_EQ(Utf8Of(units), expectedUtf8);
    CHECK_EQ(Utf16Of(Utf8Of(units)), units);
    CHECK_EQ(Utf16Of("a\xC3(\xE1\x80" "b\xF0\x9F\x98"), std::u16string(u"a\uFFFD(\uFFFD\uFFFDb\uFFFD\uFFFD\uFFFD"));
    CHECK_EQ(Utf16Of("\xC0\xAF\xED\xA0\x80"), std::u16string(u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"));
    CHECK_EQ(Utf16Of("\xE0\x80\xAF\xE1\xAF\x82\xE1\xAF"), std::u16string(u"\uFFFD\uFFFD\uFFFD\u1BC2\uFFFD\uFFFD"));
    CHECK_EQ(Utf8Of(std::u16string{char16_t(0xD800), u'a'}), std::string("\xEF\xBF\xBD" "a"));
    const std::string utf8 = Utf8Of(units);
    CHECK_EQ(CodePointCount(units), codePoints.size());
    for (std::size_t caret = 0; caret <= codePoints.size(); ++caret) {
        const std::size_t from = caret < 4 ? 0 : caret - 4;
        std::u16string expected;
        for (std::size_t i = from; i < caret; ++i)
            AppendUtf16(expected, codePoints[i]);
        check::Case row("caret " + std::to_string(caret));
        CHECK_EQ(TextBeforeCaret(utf8, caret, 4), expected);
    }
    CHECK(TextBeforeCaret(utf8, codePoints.size() + 1, 4).empty());
    CHECK(TextBeforeCaret("", 0, 4).empty());
}

// What the keys write for other programs: standard Unicode or nothing.
void StandardCharacters()
{
    CHECK(StandardCharacterOf("btKa") == char16_t(0x1BC2));
    CHECK(StandardCharacterOf("btPU") == char16_t(0x1BEE));
    CHECK(StandardCharacterOf("btHij") == char16_t(0x03EE));
    CHECK(!StandardCharacterOf("btXa"));
    CHECK(!StandardCharacterOf("btP2"));
    CHECK(!StandardCharacterOf("btSpasi"));
}
} // namespace

int main()
{
    WindowTablesThroughTheEngine();
    KeystrokeToAction();
    LatinModePassesEverything();
    BackslashIsForgotten();
    PreeditTypingRows();
    LateReportsOfTheProgram();
    EscapeDropsAWordLeftInThePreedit();
    AnInterruptionAsksForTheProgramText();
    FrameworkKeystrokes();
    InputMethodNames();
    Utf8AndTheTextBeforeTheCaret();
    StandardCharacters();
    return check::Result();
}
