// The randomized model check: seeded sequences of clicks, mouse clicks, key
// presses (Shift, Ctrl, Caps Lock, both typing modes), selections in both
// directions, font choices, typing styles, clipboard and text changes, undo
// and redo go to the real window and to the plain model in tests/model; after
// every event all that a user can observe must agree. A failing sequence is cut down to a short replay,
// which belongs in the regression table below.
//
// MIRONG_MODEL_SEQUENCES (default 2000), MIRONG_MODEL_EVENTS (default 30) and
// MIRONG_MODEL_SEED (default 1; sequence i uses seed + i) tune a run;
// MIRONG_MODEL_REPLAY="click Button4 | key k" runs one replay instead.

#include "core/script/keytable.h"
#include "core/script/vowelsignu.h"
#include "crlftextarea.h"
#include "model/editormodel.h"
#include "model/physicalkeys.h"
#include "qt/composingfont.h"
#include "qt/messagebox.h"
#include "qt/savequestion.h"
#include "qt/textfile.h"
#include "core/script/layouttable.h"
#include "core/script/startuptext.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <optional>
#include <random>
#include <sstream>
#include <variant>

namespace {

// The composing font's family name, used here for the state every run starts from: ResetWindow
// gives it to the window at 18 points and ModelOfResetWindow gives the same pair to the model, so
// the two places must stay alike.
const QString kComposing = QStringLiteral("Kelimantra FreeSerif Medium");

// Lines stay this short so that each fits on one shown line at every size the
// generator picks: the model's shown lines are its hard lines.
constexpr std::size_t kLongestLine = 14;
// Sequence drops a candidate step whose text would pass either limit at any point, so both bounds
// hold after each step it accepts, not just at the end. Replays written by hand are not held to
// them.
constexpr std::size_t kMostLines = 10;

// The view need not end in a zero unit, so its length is passed along; without it fromUtf16 would
// read on until it met a zero.
QString Q(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// QChar and char16_t hold the same 16 bits, so the units are copied one for one and unpaired
// surrogates or private code points come through unchanged.
std::u16string U(const QString& text)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

// ---- events -------------------------------------------------------------

struct ClickEvent {
    // A name from ButtonNames(), looked up by KeyByName in the window and handed as it is to the
    // model.
    std::string button;
    bool mouse = false;
};
// The key is a name that FindPhysicalKey knows; both sides dereference the result of that lookup,
// so an unknown name must not get into an event.
struct KeyEvent {
    std::string key;
    KeyChord chord;
};
// Positions count UTF-16 units with a line break as two, CR and LF, whatever the widget stores.
// The anchor may lie after the caret, which makes a backward selection; equal values only place
// the caret.
struct SelectEvent {
    std::size_t anchor = 0;
    std::size_t caret = 0;
};
struct SetTextEvent {
    std::u16string text;
};
// A file with that text opened through the window (changed text discarded).
struct OpenEvent {
    std::u16string text;
};
// The text saved through the window (a new text as "saved.txt").
struct SaveEvent {};
// Ctrl+N, the save question answered so if it comes.
struct NewEvent {
    ModelSaveAnswer answer = ModelSaveAnswer::Discard;
};
struct ClipboardEvent {
    std::u16string text;
};
// Exactly one of three outcomes applies: unchanged wins over answer, an empty answer without
// unchanged is Cancel, and otherwise the answer is the font chosen. ToString tests them in this
// order too.
struct FontEvent {
    std::optional<ModelFont> answer; // none: Cancel
    bool mouse = false;
    bool convert = false; // the answer to converting the text to standard Unicode
    bool unchanged = false; // OK on the font the dialog opened with
};
struct StyleEvent {
    TypingStyle style = TypingStyle::Keys;
};
using Event = std::variant<ClickEvent, KeyEvent, SelectEvent, SetTextEvent, OpenEvent, SaveEvent, NewEvent,
                           ClipboardEvent, FontEvent, StyleEvent>;

// One table serves ToString, ParseEvent and the generator's random pick, so the spelling of an
// answer in a replay cannot drift between writing and reading.
constexpr std::pair<ModelSaveAnswer, std::string_view> kSaveAnswerNames[] = {
    {ModelSaveAnswer::Save, "save"}, {ModelSaveAnswer::Discard, "discard"}, {ModelSaveAnswer::Cancel, "cancel"}};

// Text in a replay: printable ASCII as it is, CR and LF as \r and \n,
// everything else as \uXXXX.
std::string Escaped(std::u16string_view text)
{
    std::string out;
    for (char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7F && unit != u'\\' && unit != u'|') {
            out += char(unit);
        } else if (unit == u'\r' || unit == u'\n') {
            out += unit == u'\r' ? "\\r" : "\\n";
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", unsigned(unit));
            out += buffer;
        }
    }
    return out;
}

std::u16string Unescaped(std::string_view text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == 'n')) {
            out += text[i + 1] == 'r' ? u'\r' : u'\n';
            ++i;
        } else if (text[i] == '\\' && i + 5 < text.size() && text[i + 1] == 'u') {
            out += char16_t(std::stoul(std::string(text.substr(i + 2, 4)), nullptr, 16));
            i += 5;
        } else {
            out += char16_t(static_cast<unsigned char>(text[i]));
        }
    }
    return out;
}

// Writes an event in the form ParseEvent reads. A new kind of event needs a branch here, one in
// ParseEvent and one in each Apply; the chains of get_if have no final else, so a kind left out of
// this one would print as an empty string without a compile error.
std::string ToString(const Event& event)
{
    std::ostringstream out;
    if (auto* e = std::get_if<ClickEvent>(&event)) {
        out << (e->mouse ? "mouse " : "click ") << e->button;
    } else if (auto* e = std::get_if<KeyEvent>(&event)) {
        // The flags come out in one fixed order: shift, ctrl, caps, repeat, noscan. Replays in the
        // table must use it as well, since replays() compares the text written back with the text
        // given.
        out << "key " << e->key << (e->chord.shift ? "+shift" : "") << (e->chord.ctrl ? "+ctrl" : "")
            << (e->chord.capsLock ? "+caps" : "") << (e->chord.autoRepeat ? "+repeat" : "")
            << (e->chord.withoutScanCode ? "+noscan" : "");
    } else if (auto* e = std::get_if<SelectEvent>(&event)) {
        out << "select " << e->anchor << ' ' << e->caret;
    } else if (auto* e = std::get_if<SetTextEvent>(&event)) {
        out << "text " << Escaped(e->text);
    } else if (auto* e = std::get_if<OpenEvent>(&event)) {
        out << "open " << Escaped(e->text);
    } else if (std::holds_alternative<SaveEvent>(event)) {
        out << "save";
    } else if (auto* e = std::get_if<NewEvent>(&event)) {
        for (const auto& [answer, name] : kSaveAnswerNames) {
            if (answer == e->answer)
                out << "new " << name;
        }
    } else if (auto* e = std::get_if<ClipboardEvent>(&event)) {
        out << "clip " << Escaped(e->text);
    } else if (auto* e = std::get_if<FontEvent>(&event)) {
        // The click or mouse word is always written, so ParseEvent can cut a fixed six characters
        // off the front before it looks at the answer.
        out << "font " << (e->mouse ? "mouse " : "click ") << (e->convert ? "convert " : "");
        if (e->unchanged)
            out << "unchanged";
        else if (e->answer)
            out << e->answer->size << ' ' << Escaped(e->answer->family);
        else
            out << "cancel";
    } else if (auto* e = std::get_if<StyleEvent>(&event)) {
        out << "style " << SettingOf(e->style).toStdString();
    }
    return out.str();
}

std::string ToString(const std::vector<Event>& events)
{
    std::string out;
    for (const Event& event : events)
        out += (out.empty() ? "" : " | ") + ToString(event);
    return out;
}

Event ParseEvent(std::string_view text)
{
    // "save" has no blank, so find gives npos; substr then takes the whole text as the verb, and
    // the rest has to be set empty by hand because npos + 1 would wrap round to 0.
    const std::size_t space = text.find(' ');
    const std::string_view verb = text.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    if (verb == "click" || verb == "mouse")
        return ClickEvent{std::string(rest), verb == "mouse"};
    if (verb == "key") {
        KeyEvent key;
        // Walks from plus to plus. In "a+shift+caps" the first is at 1 and the next at 7, so the
        // flag is the 7 - 1 - 1 = 5 characters from 2, "shift"; for the last flag next is npos and
        // substr runs to the end.
        std::size_t at = rest.find('+');
        key.key = std::string(rest.substr(0, at));
        while (at != std::string_view::npos) {
            const std::size_t next = rest.find('+', at + 1);
            const std::string_view flag = rest.substr(at + 1, next == std::string_view::npos ? next : next - at - 1);
            // Each flag only ever switches a field on, so their order does not matter for reading.
            // A word that matches none of them changes nothing here; replays() notices it because
            // ToString would not write it back.
            key.chord.shift |= flag == "shift";
            key.chord.ctrl |= flag == "ctrl";
            key.chord.capsLock |= flag == "caps";
            key.chord.autoRepeat |= flag == "repeat";
            key.chord.withoutScanCode |= flag == "noscan";
            at = next;
        }
        return key;
    }
    if (verb == "select") {
        std::istringstream in{std::string(rest)};
        SelectEvent select;
        in >> select.anchor >> select.caret;
        return select;
    }
    if (verb == "text")
        return SetTextEvent{Unescaped(rest)};
    if (verb == "open")
        return OpenEvent{Unescaped(rest)};
    if (verb == "save")
        return SaveEvent{};
    // An answer that is not in the table leaves the loop without a return, passes the verbs below
    // and ends in the exception at the bottom.
    if (verb == "new") {
        for (const auto& [answer, name] : kSaveAnswerNames) {
            if (name == rest)
                return NewEvent{answer};
        }
    }
    if (verb == "clip")
        return ClipboardEvent{Unescaped(rest)};
    if (verb == "font") {
        FontEvent font;
        font.mouse = rest.substr(0, 6) == "mouse ";
        // Both "mouse " and "click " are six characters long. From "mouse 12 DejaVu Sans" this
        // leaves "12 DejaVu Sans".
        std::string_view answer = rest.substr(6);
        font.convert = answer.substr(0, 8) == "convert ";
        if (font.convert)
            answer.remove_prefix(8);
        font.unchanged = answer == "unchanged";
        if (answer != "cancel" && !font.unchanged) {
            // Only the first blank separates size from family, so the family keeps its own blanks,
            // a trailing one included: "12 DejaVu Sans" splits at 2 into 12 and "DejaVu Sans".
            const std::size_t gap = answer.find(' ');
            font.answer = ModelFont{Unescaped(answer.substr(gap + 1)), std::stoi(std::string(answer.substr(0, gap)))};
        }
        return font;
    }
    if (verb == "style")
        return StyleEvent{TypingStyleFromSetting(QString::fromStdString(std::string(rest)))};
    throw std::invalid_argument("no such event: " + std::string(text));
}

std::vector<Event> ParseReplay(std::string_view replay)
{
    std::vector<Event> events;
    while (!replay.empty()) {
        // Looks for the bar with its blanks, three characters in all. A text event that ends in a
        // blank keeps it: in "text a  | save" the match starts at the second blank.
        const std::size_t bar = replay.find(" | ");
        events.push_back(ParseEvent(replay.substr(0, bar)));
        replay = bar == std::string_view::npos ? std::string_view() : replay.substr(bar + 3);
    }
    return events;
}

// ---- the generator --------------------------------------------------------

const std::vector<std::string>& ButtonNames()
{
    // Built once, on the first call, in the order of the layout table. The random picks index into
    // this list, so a change in that order changes what a given seed produces.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const ComponentLayout& row : kComponentLayout) {
            if (row.kind == ComponentKind::Button)
                all.emplace_back(row.id.Name());
        }
        return all;
    }();
    return names;
}

// Buttons clicked from code besides those in the key table. Button2 is not among them, since it
// opens the font dialog and gets its answer through a FontEvent.
const std::vector<std::string> kCommands = {"btSpasi", "btEnter", "btKlip", "Button1", "Button3", "Button4", "Button5"};

// Ctrl with these letters: select all, copy, cut, paste, and letters that
// Qt's text area binds to nothing (checked in initTestCase).
const std::vector<std::string> kCtrlLetters = {"a", "c", "x", "v", "d", "e", "j", "k", "l", "m", "q", "r"};

// The list mixes the composing font at several sizes with near misses of its name, in other letter
// case, with a trailing blank or cut short, and with unrelated families. A larger size than 24
// added here would need a check that kLongestLine characters still fit on one shown line.
const std::vector<ModelFont> kFonts = {
    {u"Kelimantra FreeSerif Medium", 18}, {u"Kelimantra FreeSerif Medium", 10}, {u"Kelimantra FreeSerif Medium", 24},
    {u"kelimantra freeserif medium", 14}, {u"Kelimantra FreeSerif Medium ", 12}, {u"Kelimantra FreeSerif", 18},
    {u"DejaVu Sans", 12}, {u"Noto Sans Batak", 20}, {u"Batak-Unicode", 8},
};

// Builds sequences by running a copy of the model along, without touching the window, so that
// choices can depend on the state reached so far. The outcome depends on the seed, the starting
// model, the length and the order of the draws; adding or moving a single draw changes what every
// seed yields from there on, while written replays stay valid.
class Generator {
public:
    explicit Generator(std::uint32_t seed) : rng_(seed) {}

    // A sequence of about `length` events, each keeping the model's text within
    // the line limits.
    std::vector<Event> Sequence(EditorModel model, int length)
    {
        // The first few events set the scene: about 70 of 100 sequences begin with a text, 30 with
        // something on the clipboard and 40 in Batak mode with a style other than the first in
        // kTypingStyles.
        std::vector<Event> events;
        if (Chance(70))
            Push(model, events, SetTextEvent{RandomText(4, 10)});
        if (Chance(30))
            Push(model, events, ClipboardEvent{RandomText(2, 6)});
        // Many sequences type in a phonetic style from the start.
        if (Chance(40)) {
            // The draw is over all styles but the first, moved up by one. With four styles, for
            // instance, Below(3) gives 0 to 2 and the index is 1 to 3.
            Push(model, events, StyleEvent{kTypingStyles[1 + Below(kTypingStyles.size() - 1)].style});
            Push(model, events, ClickEvent{"Button4", false});
        }
        // A candidate can hold several events and is taken whole or not at all, so a sequence may
        // run past the length asked for: with 29 of 30 events present, a burst of 7 ends it at 36.
        while (int(events.size()) < length) {
            std::vector<Event> candidate = Next(model);
            // The candidate is tried on a copy. If any state on the way is too long or has too
            // many lines, the copy is thrown away and the model stays as it was; the next round
            // draws something new from the same state.
            EditorModel trial = model;
            bool fits = true;
            for (const Event& event : candidate) {
                Apply(trial, event);
                fits = fits && trial.LongestLine() <= kLongestLine && trial.LineCount() <= kMostLines;
            }
            if (!fits)
                continue;
            for (Event& event : candidate)
                events.push_back(std::move(event));
            model = std::move(trial);
        }
        return events;
    }

    // The model's half of an event; the member function Apply of TestModel is the window's half,
    // and the two must give each kind the same meaning. Run uses this one too, so generating and
    // checking drive the model in the same way.
    static void Apply(EditorModel& model, const Event& event)
    {
        if (auto* e = std::get_if<ClickEvent>(&event)) {
            e->mouse ? model.MouseClick(e->button) : model.Click(e->button);
        } else if (auto* e = std::get_if<KeyEvent>(&event)) {
            const PhysicalKey& key = *FindPhysicalKey(e->key);
            // The model gets the key and the text it types, with the modifiers. Auto-repeat and a
            // lacking scan code are not passed on as fields of the press, so a window that acted
            // differently because of them would show up as a difference.
            ModelKeyPress press{KeyboardKey(key.evdev), e->chord.shift, e->chord.ctrl, e->chord.capsLock,
                                std::u16string(1, TextOf(key, e->chord))};
            model.PressKey(press);
        } else if (auto* e = std::get_if<SelectEvent>(&event)) {
            model.Select(e->anchor, e->caret);
        } else if (auto* e = std::get_if<SetTextEvent>(&event)) {
            model.SetText(e->text);
        } else if (auto* e = std::get_if<OpenEvent>(&event)) {
            model.Open(e->text, u"opened.txt");
        } else if (std::holds_alternative<SaveEvent>(event)) {
            model.Save(u"saved.txt");
        } else if (auto* e = std::get_if<NewEvent>(&event)) {
            model.New(e->answer);
        } else if (auto* e = std::get_if<ClipboardEvent>(&event)) {
            model.SetClipboard(e->text);
        } else if (auto* e = std::get_if<FontEvent>(&event)) {
            // The dialog opens at the text font: OK without a change keeps it.
            model.SetFontDialogAnswer(e->unchanged ? std::optional<ModelFont>(model.TextFont()) : e->answer);
            // Both answers are set before the click, because the click runs the whole exchange of
            // dialog and question at once.
            model.SetConvertAnswer(e->convert);
            e->mouse ? model.MouseClick("Button2") : model.Click("Button2");
        } else if (auto* e = std::get_if<StyleEvent>(&event)) {
            model.ChooseTypingStyle(e->style);
        }
    }

private:
    // True for the percent lowest of 100 remainders. Plain remainders of mt19937 give the same
    // draws with every standard library, which the standard's distributions do not promise.
    bool Chance(int percent) { return int(rng_() % 100) < percent; }
    // A number from 0 to n - 1; n must not be 0, as it is the divisor.
    std::size_t Below(std::size_t n) { return rng_() % n; }
    template <class T>
    const T& Pick(const std::vector<T>& from) { return from[Below(from.size())]; }

    void Push(EditorModel& model, std::vector<Event>& events, Event event)
    {
        Apply(model, event);
        events.push_back(std::move(event));
    }

    // Batak characters, Latin letters and spaces in lines joined by CR LF,
    // lone CR or lone LF.
    std::u16string RandomText(std::size_t maxLines, std::size_t maxLine)
    {
        // Between lines a break is CR LF in 80 of 100 cases; the other 20 are shared evenly
        // between a lone CR and a lone LF. A line can be drawn with length 0, so empty lines and
        // an entirely empty text do occur.
        std::u16string text;
        const std::size_t lines = 1 + Below(maxLines);
        for (std::size_t line = 0; line < lines; ++line) {
            if (line > 0)
                text += Chance(80) ? u"\r\n" : Chance(50) ? u"\r" : u"\n";
            const std::size_t length = Below(maxLine + 1);
            for (std::size_t i = 0; i < length; ++i) {
                // Of ten draws six take a code point from the key table, one an entry from the
                // compose table, two a Latin letter and one a blank.
                const int kind = int(Below(10));
                if (kind < 6)
                    text += kKeyTable[Below(kKeyTable.size())].codePoint;
                else if (kind < 7)
                    text += kComposeTable[Below(kComposeTable.size())].lookedFor;
                else if (kind < 9)
                    text += char16_t(u'a' + Below(26));
                else
                    text += u' ';
            }
        }
        return text;
    }

    // Draws again until the model accepts the position, so a selection never starts or ends
    // between a CR and its LF. The + 1 makes the end of the text a candidate and keeps the divisor
    // above 0 on an empty text.
    std::size_t RandomBoundary(const EditorModel& model)
    {
        for (;;) {
            const std::size_t position = Below(model.Text().size() + 1);
            if (model.IsBoundary(position))
                return position;
        }
    }

    KeyEvent RandomKey(bool typing)
    {
        KeyEvent event;
        event.chord.capsLock = Chance(25);
        event.chord.withoutScanCode = Chance(30);
        event.chord.autoRepeat = Chance(5);
        if (typing) {
            // Typed text: letters, digits, spaces and line breaks.
            const int kind = int(Below(10));
            // Half the letters from those the phonetic rules join or replace.
            static constexpr std::string_view kJoining = "nngghyaiueoExdmbsqf";
            // The capital E in the list stands for Shift with the key e: the key name is put in
            // lower case and Shift is forced on below. The other letters get Shift only by the 20
            // in 100 chance.
            const char letter = Chance(50) ? char('a' + Below(26)) : kJoining[Below(kJoining.size())];
            event.key = kind < 6 ? std::string(1, char(letter == 'E' ? 'e' : letter))
                        : kind < 7 ? std::string(1, char('0' + Below(10)))
                        : kind < 9 ? "space" : "return";
            event.chord.shift = (kind < 6 && letter == 'E') || Chance(20);
        } else if (Chance(10)) {
            // Ctrl+N is not in this list, as it may raise the save question and so needs a
            // NewEvent with its answer; undo and redo chords have their own share in Next.
            event.key = Pick(kCtrlLetters);
            event.chord.ctrl = true;
            // The four letters with a meaning of their own keep Shift off. For the rest
            // initTestCase has checked the chord both with and without Shift.
            event.chord.shift = Chance(20) && event.key != "a" && event.key != "c" && event.key != "x"
                                && event.key != "v";
        } else {
            event.key = std::string(kPhysicalKeys[Below(kPhysicalKeys.size())].name);
            event.chord.shift = Chance(35);
        }
        return event;
    }

    // A burst of typing with one Caps Lock state.
    std::vector<Event> TypingBurst()
    {
        std::vector<Event> burst;
        const bool caps = Chance(25);
        // Two to seven keys. RandomKey draws a Caps Lock state for each one, which is then
        // overwritten so that the state holds for the burst.
        for (std::size_t n = 2 + Below(6); n > 0; --n) {
            KeyEvent key = RandomKey(true);
            key.chord.capsLock = caps;
            burst.emplace_back(std::move(key));
        }
        return burst;
    }

    // One step, chosen by weight. The model passed in is only read: it steers typing towards Batak
    // mode with a phonetic style and supplies valid selection positions. Sequence applies the
    // result.
    std::vector<Event> Next(const EditorModel& model)
    {
        if (Chance(6))
            return {StyleEvent{kTypingStyles[Below(kTypingStyles.size())].style}};
        if (model.BatakMode() && model.Style() != TypingStyle::Keys && Chance(30))
            return TypingBurst();
        // The bounds add up to 100, so the gap between two of them is the weight: 28 for clicks on
        // letter keys, 36 - 28 = 8 for the mouse, 66 - 44 = 22 for single keys, 91 - 80 = 11 for
        // selections. A new kind has to take its share from a neighbour.
        const int roll = int(Below(100));
        if (roll < 28)
            return {ClickEvent{std::string(kKeyTable[Below(kKeyTable.size())].key.Name()), false}};
        if (roll < 36) {
            std::string button;
            // btnPrint is drawn again. Button2 turns into a font event, because what its dialog
            // answers has to be the same on both sides.
            do
                button = Pick(ButtonNames());
            while (button == "btnPrint");
            if (button == "Button2")
                return {RandomFontEvent(true)};
            return {ClickEvent{button, true}};
        }
        if (roll < 44)
            return {ClickEvent{Pick(kCommands), false}};
        if (roll < 66)
            return {RandomKey(false)};
        if (roll < 74) {
            // Undo with Ctrl+Z, now and then more than once; redo with either key.
            KeyEvent undo;
            undo.key = Chance(25) ? "y" : "z";
            undo.chord.ctrl = true;
            undo.chord.shift = undo.key == "z" && Chance(30);
            undo.chord.capsLock = Chance(25);
            // The same chord one to three times over, so that undo and redo also run past the end
            // of what there is to undo or redo.
            std::vector<Event> keys(1 + Below(3), undo);
            return keys;
        }
        if (roll < 80)
            return TypingBurst();
        if (roll < 91) {
            const std::size_t anchor = RandomBoundary(model);
            return {SelectEvent{anchor, RandomBoundary(model)}};
        }
        if (roll < 95)
            return {RandomFontEvent(false)};
        if (roll < 97)
            return {ClipboardEvent{RandomText(2, 6)}};
        if (roll < 98)
            return {SaveEvent{}};
        // Only rolls 98 and 99 get here, so opening, starting anew and setting a text share 2 in
        // 100. They replace the whole text, and more of them would cut short the histories that
        // the other events build up.
        const int which = int(Below(3));
        if (which == 0)
            return {OpenEvent{RandomText(4, 10)}};
        if (which == 1)
            return {NewEvent{kSaveAnswerNames[Below(std::size(kSaveAnswerNames))].first}};
        return {SetTextEvent{RandomText(4, 10)}};
    }

    FontEvent RandomFontEvent(bool mouse)
    {
        FontEvent event{std::nullopt, mouse, Chance(50)};
        // 15 in 100 confirm the font shown; of the remaining 85, 15 in 100 are Cancel, about 13 in
        // all, and the other 72 or so pick from kFonts.
        if (Chance(15))
            event.unchanged = true;
        else if (!Chance(15))
            event.answer = Pick(kFonts);
        return event;
    }

    std::mt19937 rng_;
};

// Qt warns about OpenType support for Batak scripts once per new layout; in a
// long run those warnings would crowd out the test's own lines.
QtMessageHandler gQtMessages = nullptr;
// Only warnings with that wording are swallowed; everything else goes to the handler that was in
// place before, which initTestCase stores in gQtMessages and cleanupTestCase puts back.
void WithoutOpenTypeWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.contains(QLatin1String("OpenType support missing")))
        return;
    gQtMessages(type, context, text);
}

// The fallback counts when the variable is unset or is not a whole number that fits an int. Zero
// is a valid value and is taken as it is.
int EnvironmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

// Drives one real window through all tests. Run resets it, builds a model from that state, and
// then sends each event first to the model and then to the window and compares the two. The window
// is never rebuilt between sequences, so any new state that an event can change must also be put
// back in ResetWindow, or it leaks into the next run and into each trial of Shrink.
class TestModel : public QObject {
    Q_OBJECT

    QTemporaryDir configHome;
    std::unique_ptr<MainWindow> form;
    // What the window has told or asked the user since the last comparison. Both the recorder set
    // in initTestCase and the question about converting add to it; Differences compares it with
    // the model's list and empties it.
    std::vector<std::u16string> messages;
    QTemporaryDir files;

    // ---- the window's side ------------------------------------------------

    void ResetWindow()
    {
        // The answer has to be in place before the click that opens the dialog. It also stays in
        // force afterwards, so a replay with a bare "mouse Button2" gets this font, and
        // ModelOfResetWindow gives the model the same answer.
        AnswerFontDialog([](const QFont&) { return std::optional<QFont>(QFont(kComposing, 18)); });
        form->fontButton->Click();
        // The button toggles, so it is clicked only when Batak mode is on; an unconditional click
        // would turn it on in every other case.
        if (form->BatakMode())
            form->modeButton->Click();
        form->TypingStyleClick(TypingStyle::Keys);
        form->textArea->Clear();
        form->textArea->ClearUndo();
        // Clearing the text is itself a change. It is marked as kept before New, so that New has
        // no changed text to ask about while no answer to the save question is set up.
        form->Document().MarkKept();
        // Every sequence starts from a new text with no file.
        form->Document().New();
        QGuiApplication::clipboard()->clear();
        form->textArea->SetFocus();
        // Comes last, since the steps above may have produced messages that the model knows
        // nothing of.
        messages.clear();
    }

    // Captions and families are read from the window, so ResetWindow must have run just before.
    // The starting look is thereby taken as given, and what the comparison tests is how events
    // change it.
    EditorModel ModelOfResetWindow() const
    {
        std::map<std::string, std::u16string> captions;
        std::map<std::string, std::u16string> families;
        for (const std::string& name : ButtonNames()) {
            captions[name] = U(KeyByName(*form, name)->text());
            families[name] = U(KeyByName(*form, name)->DesignedFont().family);
        }
        EditorModel model(captions, families, {U(kComposing), 18}, false);
        model.SetFontDialogAnswer(ModelFont{U(kComposing), 18});
        model.New(ModelSaveAnswer::Discard);
        return model;
    }

    void Apply(const Event& event)
    {
        TextArea& memo = *form->textArea;
        if (auto* e = std::get_if<ClickEvent>(&event)) {
            KeyButton* button = KeyByName(*form, e->button);
            if (e->mouse)
                QTest::mouseClick(button, Qt::LeftButton);
            else
                button->Click();
        } else if (auto* e = std::get_if<KeyEvent>(&event)) {
            // A Tab may have moved the focus to a button. Bringing it back first means that each
            // key event starts in the text area, in "key tab | key tab+shift" the second one too.
            memo.SetFocus();
            SendKey(form->windowHandle(), *FindPhysicalKey(e->key), e->chord);
        } else if (auto* e = std::get_if<SelectEvent>(&event)) {
            // As a mouse drag leaves it: the anchor where it started.
            const CrLfTextArea crlf(memo);
            // The event counts a break as two units, the Qt document as one, hence the conversion.
            // In "ab\r\ncd" position 5, between c and d, becomes 4. Setting the anchor first and
            // moving with KeepAnchor keeps the direction of the selection.
            QTextCursor cursor(memo.QtView().document());
            cursor.setPosition(int(crlf.FromCrLf(qsizetype(e->anchor))));
            cursor.setPosition(int(crlf.FromCrLf(qsizetype(e->caret))), QTextCursor::KeepAnchor);
            memo.QtView().setTextCursor(cursor);
        } else if (auto* e = std::get_if<SetTextEvent>(&event)) {
            memo.SetText(Q(e->text));
        } else if (auto* e = std::get_if<OpenEvent>(&event)) {
            // Written as it is, each lone CR or LF too (in CR LF style, so that
            // a lone CR before a CR LF stays a break of its own), and read back.
            const QString path = files.filePath(QStringLiteral("opened.txt"));
            TextFileFormat format;
            format.lineBreak = TextFileFormat::LineBreak::CRLF;
            WriteTextFile(path, Q(e->text), format);
            ScopedSaveQuestionAnswer discard([](const QString&) { return SaveAnswer::Discard; });
            form->Document().OpenFile(path, true);
        } else if (std::holds_alternative<SaveEvent>(event)) {
            const QString path = files.filePath(QStringLiteral("saved.txt"));
            ScopedFileDialogAnswer name([path](const FileDialogRequest&) { return path; });
            form->Document().Save();
        } else if (auto* e = std::get_if<NewEvent>(&event)) {
            // The file name is at hand for the Save answer on a text without a file. Both scoped
            // answers are locals of this branch, so they live until SendKey has returned and the
            // dialogs have come and gone.
            const QString path = files.filePath(QStringLiteral("saved.txt"));
            ScopedFileDialogAnswer name([path](const FileDialogRequest&) { return path; });
            const ModelSaveAnswer answer = e->answer;
            ScopedSaveQuestionAnswer question([answer](const QString&) {
                return answer == ModelSaveAnswer::Save      ? SaveAnswer::Save
                       : answer == ModelSaveAnswer::Discard ? SaveAnswer::Discard
                                                            : SaveAnswer::Cancel;
            });
            // No SetFocus here, unlike for a key event: the chord is sent to the window with the
            // focus wherever the last event left it.
            SendKey(form->windowHandle(), *FindPhysicalKey("n"), KeyChord{.ctrl = true});
        } else if (auto* e = std::get_if<ClipboardEvent>(&event)) {
            QGuiApplication::clipboard()->setText(Q(e->text));
        } else if (auto* e = std::get_if<FontEvent>(&event)) {
            const std::optional<ModelFont> answer = e->answer;
            const bool unchanged = e->unchanged;
            // The callback outlives this branch, as nothing withdraws it until the next
            // AnswerFontDialog. It therefore captures copies, not references to locals or to the
            // event.
            AnswerFontDialog([answer, unchanged](const QFont& shown) -> std::optional<QFont> {
                if (unchanged)
                    return shown;
                if (!answer)
                    return std::nullopt;
                // setFamilies keeps the name exactly; QFont's constructor would trim it.
                QFont font;
                font.setFamilies({Q(answer->family)});
                font.setPointSize(answer->size);
                return font;
            });
            const bool convert = e->convert;
            // The question is recorded as a message as well as answered, so a question that the
            // model did not expect, or one that fails to come, shows up in Differences.
            const ScopedYesNoAnswer question([this, convert](const QString& text) {
                messages.push_back(U(text));
                return convert;
            });
            if (e->mouse)
                QTest::mouseClick(form->fontButton, Qt::LeftButton);
            else
                form->fontButton->Click();
        } else if (auto* e = std::get_if<StyleEvent>(&event)) {
            form->TypingStyleClick(e->style);
        }
    }

    // Everything that differs between the window and the model; empty when
    // they agree.
    std::string Differences(EditorModel& model)
    {
        std::ostringstream out;
        TextArea& memo = *form->textArea;
        const auto view = [](std::u16string_view text) { return QStringView(text.data(), qsizetype(text.size())); };
        // Texts differ as code units; names are shown quoted, so that blanks show.
        const auto text = [&](const std::string& what, const QString& window, std::u16string_view expected) {
            if (window != view(expected))
                out << "  " << what << ": window " << Spelled(window).toStdString() << ", model "
                    << Spelled(Q(expected)).toStdString() << '\n';
        };
        const auto name = [&](const std::string& what, const QString& window, std::u16string_view expected) {
            if (window != view(expected))
                out << "  " << what << ": window \"" << window.toStdString() << "\", model \""
                    << Q(expected).toStdString() << "\"\n";
        };
        const auto number = [&](const std::string& what, long long window, long long expected) {
            if (window != expected)
                out << "  " << what << ": window " << window << ", model " << expected << '\n';
        };

        // The model counts every line break as CR LF.
        const CrLfTextArea crlf(memo);
        text("text", crlf.Text(), model.Text());
        number("SelStart", crlf.SelectionStart(), model.SelStart());
        number("SelLength", crlf.SelectionLength(), model.SelLength());
        number("caret", crlf.ToCrLf(memo.QtView().textCursor().position()), model.Caret());
        // The window counts lines as shown, the model by hard breaks. The two agree only while no
        // line wraps, which is what the generator's line limit is for.
        number("shown lines", memo.VisualLines().Count(), model.LineCount());
        for (const auto& [button, caption] : model.Captions())
            text(button + " caption", KeyByName(*form, button)->text(), caption);
        for (const auto& [button, family] : model.ButtonFamilies()) {
            const KeyButton* key = KeyByName(*form, button);
            // Two checks on the same expected name: the font the button was given, and the one its
            // widget really carries. A font that is stored but not passed on to the widget fails
            // only the second.
            name(button + " font", key->DesignedFont().family, family);
            name(button + " shown font", key->font().family(), family);
        }
        number("Batak mode", form->BatakMode(), model.BatakMode());
        number("undo available", memo.CanUndo(), model.UndoSteps() > 0);
        number("redo available", memo.CanRedo(), model.RedoSteps() > 0);
        number("typing style", int(form->CurrentTypingStyle()), int(model.Style()));
        number("Mode button names the style", form->modeButton->toolTip().endsWith(MenuTextOf(model.Style())), 1);
        text("Mode button's accessible name", form->modeButton->accessibleName(),
             model.BatakMode() ? u"Batak typing on, " + MenuTextOf(model.Style()).toStdU16String() : u"Batak typing off");
        const QWidget* focus = QApplication::focusWidget();
        const std::u16string focused(model.Focus().begin(), model.Focus().end());
        name("focus", focus ? focus->objectName() : QStringLiteral("(none)"), focused);
        name("text area font", memo.TextFont().family, model.TextFont().family);
        name("shown text font", memo.QtView().font().family(), model.TextFont().family);
        number("text area font size", memo.FontPoints(), model.TextFont().size);
        text("clipboard", QGuiApplication::clipboard()->text(), model.Clipboard());
        name("title", form->ShownTitle(), model.Title(kWindowTitle));
        {
            // Whether closing now would ask; Cancel leaves everything as it is.
            bool asked = false;
            ScopedSaveQuestionAnswer question([&asked](const QString&) {
                asked = true;
                return SaveAnswer::Cancel;
            });
            // The question is asked for real but answered with Cancel, so this probe can run after
            // each event without saving, closing or changing anything that the next event builds
            // on.
            form->Document().MaybeSave();
            number("close question", asked, model.AsksToSave());
        }
        // The mark may stay on over a text that came back by editing rather
        // than by undo, never off over a changed one.
        if (!form->isWindowModified() && crlf.Text() != view(model.KeptText()))
            out << "  no mark, yet the text differs from the one opened or saved\n";
        const std::vector<std::u16string> expected = model.TakeMessages();
        if (messages != expected) {
            out << "  messages: window";
            for (const std::u16string& message : messages)
                out << " \"" << Q(message).toStdString() << '"';
            out << ", model";
            for (const std::u16string& message : expected)
                out << " \"" << Q(message).toStdString() << '"';
            out << '\n';
        }
        messages.clear();
        return out.str();
    }

    // Runs the events from a reset window; the first disagreement, or nothing.
    // A replay whose event the model rejects (a selection inside a line break
    // or past the text, as cutting a replay down can leave) is invalid.
    struct Outcome {
        // Set for a disagreement and also for an invalid replay, so a caller that looks only at
        // this field treats both as failures. Shrink has to tell them apart and reads invalid too.
        std::optional<std::string> failure;
        bool invalid = false;
    };
    // Always starts from a reset window and a fresh model, so a result depends on the events alone
    // and the same list can be run again and again. The event number in the report counts from 1.
    Outcome Run(const std::vector<Event>& events)
    {
        ResetWindow();
        EditorModel model = ModelOfResetWindow();
        for (std::size_t i = 0; i < events.size(); ++i) {
            try {
                // The model goes first because it is the one that checks the event: a position it
                // refuses is reported before the window is touched.
                Generator::Apply(model, events[i]);
            } catch (const std::invalid_argument& error) {
                return {"event " + std::to_string(i + 1) + " (" + ToString(events[i]) + "): " + error.what(), true};
            }
            Apply(events[i]);
            if (const std::string differences = Differences(model); !differences.empty())
                return {"after event " + std::to_string(i + 1) + " (" + ToString(events[i]) + "):\n" + differences};
        }
        return {};
    }

    // Drops events while the replay still fails, to leave a short one. Passes
    // repeat, since dropping a selection can let the text event before it go.
    std::vector<Event> Shrink(std::vector<Event> events)
    {
        // Starting from 0 makes the first pass run for any list that is not empty. The loop ends
        // after a pass that could drop nothing.
        for (std::size_t before = 0; before != events.size();) {
            before = events.size();
            // Chunks are halved down to single events: eight events are tried in pieces of 4, 2
            // and 1, after which 1 / 2 = 0 ends the loop. A list of one event starts at 0 and is
            // returned as it is.
            for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
                for (std::size_t at = 0; at + chunk <= events.size();) {
                    std::vector<Event> shorter = events;
                    shorter.erase(shorter.begin() + long(at), shorter.begin() + long(at + chunk));
                    const Outcome outcome = Run(shorter);
                    // Any real disagreement counts, not only the one first seen, so the short
                    // replay may fail in another way than the long one. An invalid trial is no
                    // proof and its chunk stays. After a cut the index stands still, since the
                    // following events have moved up to it.
                    if (outcome.failure && !outcome.invalid)
                        events = std::move(shorter);
                    else
                        at += chunk;
                }
            }
        }
        return events;
    }

private slots:
    void initTestCase()
    {
        gQtMessages = qInstallMessageHandler(WithoutOpenTypeWarnings);
        // The chosen typing styles go to a configuration file of the test's own.
        QVERIFY(configHome.isValid());
        // Must come before MakeStartedWindow, so that the window does not read or write the user's
        // own settings.
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
#ifdef MIRONG_COMPOSING_FONT_DIR
        RegisterComposingFontIfAbsent({QStringLiteral(MIRONG_COMPOSING_FONT_DIR)});
#endif
        form = MakeStartedWindow();
        RecordMessages([this](const QString& text) { messages.push_back(U(text)); });
        form->ShowDesigned();
        form->activateWindow();
        // The comparison includes the focus widget, and Qt reports none while no window of the
        // application is active.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        // The Ctrl letters the generator uses for nothing must mean nothing to
        // the text area on this platform.
        for (const std::string& letter : kCtrlLetters) {
            if (letter == "a" || letter == "c" || letter == "x" || letter == "v")
                continue;
            for (Qt::KeyboardModifiers modifiers :
                 {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
                const QKeySequence chord(QKeyCombination(modifiers, FindPhysicalKey(letter)->key));
                // Walks through Qt's standard keys by their enum values, from HelpContents to
                // Cancel. A failed check here fails initTestCase, and Qt Test then does not run
                // the tests at all, which is right: the model would be wrong about such a chord.
                for (int key = QKeySequence::HelpContents; key <= QKeySequence::Cancel; ++key) {
                    const auto bindings = QKeySequence::keyBindings(QKeySequence::StandardKey(key));
                    QVERIFY2(!bindings.contains(chord), qPrintable(chord.toString() + " is bound"));
                }
            }
        }
    }

    void cleanupTestCase()
    {
        // The handlers and callbacks are taken back before the window goes, as the recorder refers
        // to this object.
        qInstallMessageHandler(gQtMessages);
        RecordMessages({});
        AnswerFontDialog({});
        form.reset();
    }

    // Replays that once failed, or that pin down a path worth keeping.
    void replays_data()
    {
        // Each row is a replay in the exact spelling that ToString produces, with backslashes
        // doubled for C++. The report of randomSequences prints its short replay in this form,
        // ready to be added here once its backslashes are doubled.
        QTest::addColumn<QString>("replay");
        QTest::newRow("Batak mode: Shift and Caps Lock cancel out")
            << "click Button4 | key a+shift+caps | key a+caps | key a+shift | key k | key 1+shift+caps | key 1+shift";
        // Positions count the break as two: the text is 1 + 2 + 1 = 4 units long, so 4 4 is its
        // end and 3 3 is the start of the second line, directly after the break.
        QTest::newRow("vowel sign U after a break and after KA")
            << "text \\u1BC2\\r\\n\\u1BC0 | select 4 4 | click btPU | select 3 3 | click btPU | click btKa | click btPU";
        QTest::newRow("selections both ways, then keys")
            << "text abc\\r\\ndef | select 6 1 | click btSpasi | select 1 5 | click btPU | select 10 0 | key x+ctrl | key v+ctrl | key v+ctrl";
        QTest::newRow("Klip on an empty text, then a font and Ka")
            << "click Button3 | click btKlip | clip x\\ry | key v+ctrl | font mouse 12 DejaVu Sans | click btKa | click btPU";
        QTest::newRow("a disabled key from code and by mouse")
            << "click btQa | mouse btVa | mouse btFa | click btFa | mouse btGa";
        QTest::newRow("Mode by mouse puts the focus in the text, Tab moves it on")
            << "mouse btGa | mouse Button4 | key tab | key tab+shift+caps | mouse Button2 | click Button4";
        QTest::newRow("a mouse click leaves the focus in the text, also on AGREE and Klip")
            << "key tab | mouse btRa | key tab | mouse Button3 | mouse btKlip | mouse Button1";
        QTest::newRow("phonetic Toba: a word, digits and space as in the keys style")
            << "style phonetic-toba | click Button4 | key h | key o | key r | key a | key s | key 1 | key space | key t+shift";
        QTest::newRow("phonetic Mandailing: a selection, Backspace and a backslash")
            << "style phonetic-mandailing | text ab\\r\\ncd | click Button4 | select 1 5 | key k | key u | key backspace"
               " | key backslash | key x | key backslash | select 0 0 | key x | key e+caps";
        QTest::newRow("phonetic Karo, Simalungun and Pakpak: finals, pairs and capitals")
            << "style phonetic-karo | click Button4 | key p | key e | key d | key a | key h | key m | key b+caps"
               " | style phonetic-simalungun | key s | key u | key n | key g | key a+shift | key h"
               " | style phonetic-pakpak | key c | key e | key h | key x";
        QTest::newRow("phonetic after composed syllables: the syllable read is written in standard form")
            << "click btBa | click btPU | click btKa | click Button4 | style phonetic-toba | key n | key g"
               " | style phonetic-karo | click btGa | click btPU | key h";
        QTest::newRow("Klip! copies standard Unicode and tells of the letters without one")
            << "click Button3 | click btBa | click btPU | click btKa | click btXa | click btP2 | click btPU | click btKlip"
               " | select 0 0 | key v+ctrl";
        QTest::newRow("a font other than the composing one: convert, undo, redo; then keep")
            << "click btBa | click btPU | click btKa | select 1 1 | font click convert 12 DejaVu Sans | key z+ctrl"
               " | key y+ctrl | font mouse 18 Kelimantra FreeSerif Medium | click btBa | click btPU"
               " | font click 12 DejaVu Sans | font click cancel";
        QTest::newRow("copy and cut give standard Unicode; pasted here, the code units come back")
            << "click Button3 | click btBa | click btPU | click btKa | key a+ctrl | key c+ctrl | select 2 2"
               " | key v+ctrl | select 0 2 | key x+ctrl | key v+ctrl | clip ab | key v+ctrl";
        QTest::newRow("OK on the font the dialog opened with changes nothing")
            << "click btKa | font click unchanged | click btKa | click btPU | font mouse 12 DejaVu Sans"
               " | font mouse unchanged | click btKa | font click cancel | font click unchanged";
        QTest::newRow("style chosen in Latin mode, then Caps Lock letters in Batak mode")
            << "style phonetic-toba | key a | click Button4 | key b+caps | key e+caps | key a+ctrl | key n | key g";
        QTest::newRow("Shift+Return breaks the line as Return does")
            << "text ab | select 1 1 | key return+shift | click btBa | key return+shift+caps";
        QTest::newRow("Klip! then a key: undo brings the whole text back, both redo keys")
            << "text abc | click btKlip | click btKa | key z+ctrl | key y+ctrl | key z+ctrl | key z+shift+ctrl";
        QTest::newRow("keys and the vowel sign U run into one step")
            << "click btKa | click btPU | click btGa | click btSpasi | key z+ctrl | key z+shift+ctrl";
        QTest::newRow("Batak mode: typed keys run into one step, composition included")
            << "click Button4 | key k | key u | key n | key z+ctrl | key z+ctrl | key y+ctrl";
        QTest::newRow("CLEAR, ENTER and AGREE are steps of their own")
            << "text ab\\r\\ncd | select 4 4 | click btKa | click Button3 | click btEnter | key z+ctrl | key z+ctrl | key z+ctrl | key y+ctrl | key y+ctrl";
        QTest::newRow("paste and Return end the typing run; a new edit drops what redo had")
            << "clip xy | key a | key v+ctrl | key b | key return | key c | key z+ctrl | key z+ctrl | key z+ctrl | key d | key y+ctrl | key z+ctrl | key z+ctrl | key z+ctrl";
        QTest::newRow("the caret after undo: a selection either way, the text written at the start")
            << "text abcdef | select 1 4 | click btKa | key z+ctrl | select 5 2 | key x | key z+ctrl | select 0 0 | text xyz | key z+ctrl | key y+ctrl";
        QTest::newRow("a moved caret ends the run; coming back to its end goes on with it")
            << "key a | key b | select 1 1 | key c | select 0 0 | select 3 3 | key d | key z+ctrl | key z+ctrl | key z+ctrl";
        QTest::newRow("a paste at the very start, undone: the caret after the first line")
            << "clip ab | text 01\\r\\n23\\r\\n45 | key v+ctrl | key z+ctrl | key y+ctrl | select 0 0 | text 0123 | key v+ctrl | key z+ctrl";
        QTest::newRow("undo back to the saved text clears the mark, redo sets it")
            << "key a | save | key b | key c | key z+ctrl | key y+ctrl | key z+ctrl | click btKlip | key d | key z+ctrl";
        QTest::newRow("a new text changed by AGREE; Klip! keeps nothing; Open keeps the file's text")
            << "click Button3 | key z+ctrl | key y+ctrl | click btKa | click btKlip | open ab | key backspace | click btKlip";
        QTest::newRow("a new edit after undo past the save: the mark stays until the next save")
            << "text ab | save | key z+ctrl | key x | key z+ctrl | key y+ctrl | save | key backspace | key z+ctrl";
        QTest::newRow("New: Cancel keeps a changed file; Discard leaves an empty new text that Save names")
            << "open ab | key x | new cancel | new discard | key z+ctrl | key y | save | key q | new save | new cancel";
        QTest::newRow("New: an unchanged text goes without a question, an empty new one too; AGREE reads CLEAR")
            << "click btKa | key z+ctrl | new cancel | click Button3 | new cancel | key a | key backspace | new cancel";
        QTest::newRow("New after a saved new text: the next Save names the new text again")
            << "key a | save | new cancel | key b | save | key c | new save | key d | new discard";
        QTest::newRow("Backspace and cut are a step each")
            << "text abcdef | select 6 6 | key backspace | key backspace | select 1 3 | key x+ctrl | key z+ctrl | key z+ctrl | key z+ctrl";
    }
    void replays()
    {
        QFETCH(QString, replay);
        const std::vector<Event> events = ParseReplay(replay.toStdString());
        // Writing the events back must give the same text. This catches misspelled flags, which
        // ParseEvent passes over, and keeps both directions of the replay format in step.
        QCOMPARE(QString::fromStdString(ToString(events)), replay);
        const Outcome outcome = Run(events);
        QVERIFY2(!outcome.failure, outcome.failure.value_or("").c_str());
    }

    // Builds a sequence on the model alone for each seed, then runs it against the window. It
    // stops at the first failure, after shrinking it.
    void randomSequences()
    {
        // A replay given by hand, to look into a failure.
        if (const QByteArray replay = qgetenv("MIRONG_MODEL_REPLAY"); !replay.isEmpty()) {
            const Outcome outcome = Run(ParseReplay(replay.toStdString()));
            QVERIFY2(!outcome.failure, outcome.failure.value_or("").c_str());
            return;
        }
        const int sequences = EnvironmentNumber("MIRONG_MODEL_SEQUENCES", 2000);
        const int length = EnvironmentNumber("MIRONG_MODEL_EVENTS", 30);
        const int seed = EnvironmentNumber("MIRONG_MODEL_SEED", 1);
        QElapsedTimer timer;
        timer.start();
        long events = 0;
        for (int i = 0; i < sequences; ++i) {
            // The seed printed in a failure is this sum. Setting MIRONG_MODEL_SEED to it and
            // MIRONG_MODEL_SEQUENCES to 1 repeats just that sequence, provided that
            // MIRONG_MODEL_EVENTS is the same.
            const std::uint32_t sequenceSeed = std::uint32_t(seed + i);
            // Needed although Run resets the window again: ModelOfResetWindow reads captions and
            // fonts from the window, and the sequence before may have changed them.
            ResetWindow();
            const std::vector<Event> sequence = Generator(sequenceSeed).Sequence(ModelOfResetWindow(), length);
            events += long(sequence.size());
            if (const Outcome outcome = Run(sequence); outcome.failure) {
                const std::vector<Event> shortest = Shrink(sequence);
                const std::optional<std::string> failure = outcome.failure;
                // Run once more, because the last trial in Shrink need not have been the one that
                // was kept. The report gives both failures, since the short replay can show a
                // different one.
                const std::optional<std::string> shortFailure = Run(shortest).failure;
                QFAIL(qPrintable(QStringLiteral("seed %1 fails %2\nreplay: %3\n%4")
                                     .arg(sequenceSeed)
                                     .arg(QString::fromStdString(*failure))
                                     .arg(QString::fromStdString(ToString(shortest)))
                                     .arg(QString::fromStdString(shortFailure.value_or("")))));
            }
        }
        qInfo("%d sequences, %ld events, seeds %d to %d, %lld ms", sequences, events, seed, seed + sequences - 1,
              timer.elapsed());
    }
};

// Supplies main with the application object that widgets need. The class with Q_OBJECT is defined
// in this source file, so the moc output has to be included after it.
QTEST_MAIN(TestModel)
#include "tst_model.moc"
