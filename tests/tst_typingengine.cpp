// The typing engine alone, with no window and no widget library: the words
// and keys of the window's typing tests typed through the engine into a plain
// string, and single keystrokes, Shift, Caps Lock, Ctrl and Alt included, to
// the action each one gives.

#include "core/script/keytable.h"
#include "core/typing/inputmethodfront.h"
#include "core/typing/preedittyping.h"
#include "core/typing/typingengine.h"
#include "core/typing/typingmode.h"
#include "qt/textdata.h"

#include <QTest>
#include <optional>

// Types named keystrokes into the engine and its input method wrapper, then compares the text,
// action or answer that comes back. Most tests are tables: a row spells its keys as words,
// StrokeNamed turns a word into a Keystroke, and an engine made for that row receives it. The word
// table types through PlainTextArea, which applies the engine's action to its string first and
// then adds the characters the engine does not drop. The preedit tests instead follow what an
// answer deletes, inserts and takes, with or without reports from the program. The declarations
// here let test tables carry these types as columns.
Q_DECLARE_METATYPE(TypingStyle)
Q_DECLARE_METATYPE(TypingAction)
Q_DECLARE_METATYPE(Keystroke)

namespace {
constexpr TypingStyle kKeys = TypingStyle::Keys;
constexpr TypingStyle kToba = TypingStyle::PhoneticToba;
constexpr TypingStyle kMandailing = TypingStyle::PhoneticMandailing;
constexpr TypingStyle kKaro = TypingStyle::PhoneticKaro;

// Takes code units, one QChar for each, so a character beyond the BMP would have to be given as
// its two surrogates. Writing the numbers keeps combining signs legible in the expected values.
QString Units(std::initializer_list<char16_t> units)
{
    QString text;
    for (const char16_t unit : units)
        text.append(QChar(unit));
    return text;
}

// A key of a US keyboard: the physical key and its characters without and
// with Shift.
struct UsKey {
    // The word StrokeNamed looks for. It must not be a single letter a to z, since those are
    // caught before the table is searched.
    const char* name;
    KeyboardKey key;
    // Zero means that the key makes no character; StrokeNamed then leaves the text empty instead
    // of storing a null character.
    char16_t plain, shifted;
};

using enum KeyboardKey;
// Keys such as return and backspace carry the same character twice, so Shift leaves their text
// alone. The Shift key itself is called shiftkey because the word shift is taken by the modifier.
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
Keystroke StrokeNamed(const QString& word)
{
    // The key comes first and the modifiers follow in any order: "a+caps+shift" and "a+shift+caps"
    // give the same keystroke.
    const QStringList parts = word.split(u'+');
    Keystroke stroke;
    stroke.shift = parts.contains(QLatin1String("shift"));
    stroke.capsLock = parts.contains(QLatin1String("caps"));
    stroke.ctrl = parts.contains(QLatin1String("ctrl"));
    stroke.alt = parts.contains(QLatin1String("alt"));
    const QString name = parts.front();
    // A digit is one character long as well, but falls outside a to z and goes on to the table
    // below.
    if (name.size() == 1 && name.front() >= u'a' && name.front() <= u'z') {
        // For k, Ctrl gives 0x6B & 0x1F = 0x0B whatever the other modifiers are. Shift or Caps
        // Lock alone gives K, and both together cancel out to k.
        const char16_t letter = name.front().unicode();
        // The index depends on kLetterKeys running from a to z without a gap: c is 'c' - 'a' = 2,
        // the third entry.
        stroke.key = kLetterKeys[letter - u'a'];
        // xkb: Caps Lock shifts letters only; Ctrl makes the control character.
        const char16_t typed = stroke.ctrl ? char16_t(letter & 0x1F)
                               : stroke.shift != stroke.capsLock ? char16_t(letter - u'a' + u'A')
                                                                 : letter;
        stroke.text = std::u16string(1, typed);
        return stroke;
    }
    // Outside the letters Caps Lock and Ctrl set their flags but leave the text alone: "1+caps"
    // still carries "1" and "space+ctrl" still carries a space. Rows that ask whether such a
    // character is dropped rely on this.
    for (const UsKey& key : kUsKeys) {
        if (name == QLatin1String(key.name)) {
            stroke.key = key.key;
            const char16_t typed = stroke.shift ? key.shifted : key.plain;
            stroke.text = typed ? std::u16string(1, typed) : std::u16string();
            return stroke;
        }
    }
    // A misspelt key name in a row stops the whole run here, so it cannot pass as an empty
    // keystroke. qFatal does not return, which is why no value follows.
    qFatal("no key %s", qPrintable(name));
}

// The window's text area under a font other than the composing one, the caret
// always at the end: an edit replaces the end, a clicked key writes its code
// point (Spasi two spaces), and the characters that are not dropped are typed.
class PlainTextArea {
public:
    // Keeps a reference, so the engine must outlive the area. Style and mode are the caller's to
    // set on the engine.
    explicit PlainTextArea(TypingEngine& engine) : engine_(engine) {}

    // The action comes before the stroke's own characters, and one key may do both: with Caps Lock
    // in the keys style, comma first writes 0x1BDD by its click and then a plain comma, in that
    // order.
    void Press(const Keystroke& stroke)
    {
        // The engine is given the text as it stood before this key. With the caret at the end,
        // that is the whole string.
        const TypingAction action = engine_.KeyDown(ViewOf(text_), stroke);
        // After 0x1BC5 0x1BF2 the letter a gives an edit that replaces one unit with nothing,
        // leaving 0x1BC5. PassOn matches neither branch, so the string is then changed by the
        // characters below or not at all.
        if (const auto* edit = std::get_if<PhoneticEdit>(&action)) {
            text_ = ToQString(AppliedTo(ViewOf(text_), *edit));
        } else if (const auto* key = std::get_if<ComponentId>(&action)) {
            // Spasi has to be caught before the lookup, because it writes two characters and
            // CodePointOf can return just one.
            if (*key == ComponentId("btSpasi"))
                text_ += QStringLiteral("  ");
            else
                text_ += QChar(CodePointOf(*key));
        }
        // Ctrl combinations are the text area's shortcuts, no typing.
        if (stroke.ctrl)
            return;
        // A key without text, such as Left, skips the loop. Backspace and Return arrive here as
        // characters too: Backspace removes one code unit, or nothing from an empty text, and
        // Return adds two.
        for (const char16_t unit : stroke.text) {
            if (engine_.DropsCharacter(unit))
                continue;
            if (unit == u'\b')
                text_.chop(text_.isEmpty() ? 0 : 1);
            else if (unit == u'\r')
                text_ += QStringLiteral("\r\n");
            else
                text_ += QChar(unit);
        }
    }

    const QString& Text() const { return text_; }

private:
    // Searches the key table row by row. A click on a key that has no row ends the run, so a wrong
    // click cannot go unnoticed as an empty character.
    static char16_t CodePointOf(ComponentId key)
    {
        for (const KeyRow& row : kKeyTable) {
            if (row.key == key)
                return row.codePoint;
        }
        qFatal("no character key %s", key.Name().data());
    }

    TypingEngine& engine_;
    QString text_;
};
} // namespace

// Qt Test runs the private slots as tests, but a slot whose name ends in _data fills the table for
// the slot it is named after, which then runs once for each row. A new test needs no registration
// beyond its place among the slots.
class TestTypingEngine : public QObject {
    Q_OBJECT

private slots:
    // The rows of the window's typing tests, typed through the engine.
    void windowTablesThroughTheEngine_data()
    {
        // Rows must stream their values in the order of these columns and with the same types, and
        // QFETCH finds them by these names. A plain string literal in a row is stored as a
        // QString.
        QTest::addColumn<TypingStyle>("style");
        QTest::addColumn<bool>("batakMode");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        // Keys style.
        QTest::newRow("keys: k writes KA") << kKeys << true << "k" << Units({0x1BC2});
        // The keys style writes what the key stands for and no more: k leaves a bare 0x1BC2, where
        // the Toba rules would add 0x1BF2 until a vowel follows.
        QTest::newRow("keys: k then u") << kKeys << true << "k u" << Units({0x1BC2, 0x1BEE});
        // Empty text shows two things at once: no key was clicked, and the Latin characters were
        // dropped. Had they been let through, the result would read "afqv".
        QTest::newRow("keys: a f q v write nothing") << kKeys << true << "a f q v" << QString();
        QTest::newRow("keys: Shift+A") << kKeys << true << "a+shift" << Units({0x1BC0});
        QTest::newRow("keys: Caps Lock A") << kKeys << true << "a+caps" << Units({0x1BC0});
        // The two modifiers cancel, so k counts as a small letter here, and a in the next row
        // writes nothing, as it does without modifiers.
        QTest::newRow("keys: Caps Lock and Shift k") << kKeys << true << "k+caps+shift" << Units({0x1BC2});
        QTest::newRow("keys: Caps Lock and Shift a") << kKeys << true << "a+caps+shift" << QString();
        QTest::newRow("keys: Shift+1 types !") << kKeys << true << "1+shift" << QStringLiteral("!");
        // Neither a click nor the digit itself gets through, unlike Caps Lock with comma two rows
        // further down, where both do.
        QTest::newRow("keys: Caps Lock digits") << kKeys << true << "1+caps 2+caps" << QString();
        QTest::newRow("keys: Shift+comma") << kKeys << true << "comma+shift" << Units({0x1BDD});
        QTest::newRow("keys: Caps Lock comma") << kKeys << true << "comma+caps" << Units({0x1BDD, u','});
        QTest::newRow("keys: grave") << kKeys << true << "grave" << Units({0x1BF2});
        QTest::newRow("keys: Shift+grave") << kKeys << true << "grave+shift" << QStringLiteral("~");
        QTest::newRow("keys: space") << kKeys << true << "space+caps" << QStringLiteral("  ");
        // Press returns on Ctrl before it reaches the characters, so these Ctrl rows show just
        // that the action wrote nothing. Whether the character is dropped is asked in
        // keystrokeToAction, where Ctrl+space and Ctrl+k differ.
        QTest::newRow("keys: Ctrl+space") << kKeys << true << "space+ctrl" << QString();
        QTest::newRow("keys: Ctrl+k") << kKeys << true << "k+ctrl" << QString();
        QTest::newRow("keys: Alt is not consulted") << kKeys << true << "k+alt" << Units({0x1BC2});
        QTest::newRow("keys: Backspace") << kKeys << true << "k k backspace" << Units({0x1BC2});
        QTest::newRow("keys: Return") << kKeys << true << "k return k" << Units({0x1BC2, u'\r', u'\n', 0x1BC2});
        // The Toba style is set but Batak mode is off, and the mode wins: the keys come out as the
        // plain characters of a US keyboard.
        QTest::newRow("Latin mode") << kToba << false << "h o r a s space 1 comma+shift"
                                    << QStringLiteral("horas 1<");
        // Phonetic styles.
        QTest::newRow("Toba horas") << kToba << true << "h o r a s" << Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2});
        // The first n and the g end up as one letter, 0x1BDD. The a after it leaves that letter
        // bare, while the last n has no vowel and keeps its closing 0x1BF2.
        QTest::newRow("Toba tangan") << kToba << true << "t a n g a n" << Units({0x1BD6, 0x1BDD, 0x1BC9, 0x1BF2});
        QTest::newRow("Toba buku") << kToba << true << "b u k u" << Units({0x1BC5, 0x1BEE, 0x1BC2, 0x1BEE});
        QTest::newRow("Mandailing horas") << kMandailing << true << "h o r a s"
                                          << Units({0x1BC4, 0x1BEC, 0x1BD2, 0x1BDA, 0x1BF2});
        // The Mandailing k is two units, 0x1BC4 0x1BE6, and the vowel sign goes behind both of
        // them. Toba gets by with 0x1BC2 in the row for the same word.
        QTest::newRow("Mandailing buku") << kMandailing << true << "b u k u"
                                         << Units({0x1BC5, 0x1BEE, 0x1BC4, 0x1BE6, 0x1BEE});
        QTest::newRow("Toba with Shift") << kToba << true << "h+shift o+shift r+shift a+shift s+shift"
                                         << Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2});
        QTest::newRow("Toba with Caps Lock") << kToba << true << "h+caps o+caps r+caps a+caps s+caps"
                                             << Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2});
        QTest::newRow("Toba Shift+E is EE") << kToba << true << "b e+shift" << Units({0x1BC5, 0x1BE9});
        // Caps Lock and Shift cancel to a small e, and Toba writes 0x1BE9 for it just as for the
        // capital. The sign 0x1BE7 is typed with x, as the rows below show.
        QTest::newRow("Toba Caps Lock and Shift e is e") << kToba << true << "b e+caps+shift" << Units({0x1BC5, 0x1BE9});
        QTest::newRow("Mandailing e is EE, x is E") << kMandailing << true << "b e b x"
                                                    << Units({0x1BC5, 0x1BE9, 0x1BC5, 0x1BE7});
        // With no letter before it, the sign needs one to stand on, so x writes 0x1BC0 first and
        // 0x1BE7 behind it.
        QTest::newRow("Toba x is the other e sign, z writes nothing") << kToba << true << "x z" << Units({0x1BC0, 0x1BE7});
        // A backslash covers one key: x is written as itself, and the b after it is spelled by the
        // rules again.
        QTest::newRow("backslash letter") << kToba << true << "backslash x b" << Units({u'x', 0x1BC5, 0x1BF2});
        QTest::newRow("backslash sign") << kToba << true << "backslash minus backslash 1" << QStringLiteral("-1");
        // Return uses up the backslash. Otherwise the b on the next line would come out as a Latin
        // letter.
        QTest::newRow("backslash then Return") << kToba << true << "backslash return b"
                                               << Units({u'\r', u'\n', 0x1BC5, 0x1BF2});
        QTest::newRow("Toba digits") << kToba << true << "1 2 0" << Units({0x03EE, 0x0968, 0x03C2});
        // The space ends the syllable: the second b starts afresh, with its own 0x1BF2. The next
        // row has the keys style, where b stays bare and the space is doubled.
        QTest::newRow("Toba space is one space") << kToba << true << "b a space b" << Units({0x1BC5, u' ', 0x1BC5, 0x1BF2});
        QTest::newRow("keys space is Spasi") << kKeys << true << "b space" << Units({0x1BC5, u' ', u' '});
        QTest::newRow("Toba Shift digits") << kToba << true << "1+shift comma+shift" << Units({u'!', 0x1BDD});
        // Punctuation does not count as a vowel, so the b before it keeps its closing 0x1BF2.
        QTest::newRow("Toba punctuation") << kToba << true << "b minus period" << Units({0x1BC5, 0x1BF2, u'-', u'.'});
        QTest::newRow("Toba Ctrl+k") << kToba << true << "k+ctrl" << QString();
        // Backspace removes the vowel sign and leaves 0x1BC2. The a typed next has no 0x1BF2 to
        // take off, so it is written as a letter of its own, 0x1BC0.
        QTest::newRow("Backspace, then a vowel") << kToba << true << "h o backspace a" << Units({0x1BC2, 0x1BC0});
        QTest::newRow("Backspace inside ng") << kToba << true << "t a n g backspace a" << Units({0x1BD6, 0x1BC0});
    }
    void windowTablesThroughTheEngine()
    {
        QFETCH(TypingStyle, style);
        QFETCH(bool, batakMode);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        // A new engine for every row, so a backslash left pending by one row cannot reach the
        // next.
        TypingEngine engine;
        engine.SetStyle(style);
        engine.SetBatakMode(batakMode);
        PlainTextArea area(engine);
        // Blanks separate the keys of a row, which is why the space bar has to be written as the
        // word space.
        for (const QString& word : keys.split(u' ', Qt::SkipEmptyParts))
            area.Press(StrokeNamed(word));
        QCOMPARE(area.Text(), expected);
    }

    // One keystroke after a given text: its action and whether its own
    // character then reaches the text.
    void keystrokeToAction_data()
    {
        QTest::addColumn<TypingStyle>("style");
        QTest::addColumn<QString>("before");
        QTest::addColumn<Keystroke>("stroke");
        QTest::addColumn<TypingAction>("action");
        QTest::addColumn<bool>("characterDropped");
        // Both helpers return a TypingAction and not the alternative inside it, because the value
        // streamed into a row must have exactly the type of its column.
        const auto edit = [](int replace, const QString& insert) {
            return TypingAction(PhoneticEdit{replace, insert.toStdU16String()});
        };
        const auto click = [](ComponentId key) { return TypingAction(key); };
        const TypingAction pass = PassOn{};
        // A consonant typed alone is its letter closed by 0x1BF2, so these two strings are what b
        // and h or k leave behind in Toba.
        const QString ba = Units({0x1BC5, 0x1BF2});
        const QString haPangolat = Units({0x1BC2, 0x1BF2});
        QTest::newRow("Toba k") << kToba << QString() << StrokeNamed("k") << edit(0, haPangolat) << true;
        QTest::newRow("Toba Shift+K") << kToba << QString() << StrokeNamed("k+shift") << edit(0, haPangolat) << true;
        QTest::newRow("Toba Caps Lock K") << kToba << QString() << StrokeNamed("k+caps") << edit(0, haPangolat) << true;
        QTest::newRow("Toba Alt+k") << kToba << QString() << StrokeNamed("k+alt") << edit(0, haPangolat) << true;
        QTest::newRow("Toba Ctrl+k") << kToba << QString() << StrokeNamed("k+ctrl") << pass << false;
        // Passing a key on and dropping its character are separate answers: both Ctrl rows pass,
        // but the space is dropped while the control character of Ctrl+k is not.
        QTest::newRow("Toba Ctrl+space") << kToba << QString() << StrokeNamed("space+ctrl") << pass << true;
        // Replaces one unit, the closing 0x1BF2, and keeps the letter: 0x1BC5 0x1BF2 becomes
        // 0x1BC5 0x1BE9.
        QTest::newRow("Toba Shift+E after BA") << kToba << ba << StrokeNamed("e+shift") << edit(1, Units({0x1BE9})) << true;
        QTest::newRow("Toba Caps Lock E after BA") << kToba << ba << StrokeNamed("e+caps") << edit(1, Units({0x1BE9}))
                                                   << true;
        QTest::newRow("Toba Caps Lock Shift+e after BA") << kToba << ba << StrokeNamed("e+caps+shift")
                                                         << edit(1, Units({0x1BE9})) << true;
        QTest::newRow("Toba a after BA") << kToba << ba << StrokeNamed("a") << edit(1, QString()) << true;
        // The g changes the letter itself, so both units of the n go: 0x1BC9 0x1BF2 becomes 0x1BDD
        // 0x1BF2.
        QTest::newRow("Toba g after NA") << kToba << Units({0x1BC9, 0x1BF2}) << StrokeNamed("g")
                                         << edit(2, Units({0x1BDD, 0x1BF2})) << true;
        QTest::newRow("Toba x writes the other e sign") << kToba << QString() << StrokeNamed("x")
                                                       << edit(0, Units({0x1BC0, 0x1BE7})) << true;
        // An edit that changes nothing is not the same as passing on: the rules took the key. The
        // backslash row gives the same action, and the difference shows in the next key, which
        // backslashIsForgotten tests.
        QTest::newRow("Toba z writes nothing") << kToba << QString() << StrokeNamed("z") << edit(0, QString()) << true;
        QTest::newRow("Toba backslash") << kToba << QString() << StrokeNamed("backslash") << edit(0, QString()) << true;
        QTest::newRow("Toba 1 clicks its key") << kToba << QString() << StrokeNamed("1") << click("btHij") << true;
        QTest::newRow("Toba Shift+1 passes") << kToba << QString() << StrokeNamed("1+shift") << pass << false;
        // Spelling words, a space is one space; the keys style's Spasi writes two.
        QTest::newRow("Toba space is one space") << kToba << QString() << StrokeNamed("space") << edit(0, " ") << true;
        QTest::newRow("Karo Shift+space is one space") << kKaro << ba << StrokeNamed("space+shift") << edit(0, " ")
                                                      << true;
        QTest::newRow("keys space clicks Spasi") << kKeys << QString() << StrokeNamed("space") << click("btSpasi")
                                                 << true;
        QTest::newRow("Toba Return passes") << kToba << QString() << StrokeNamed("return") << pass << false;
        QTest::newRow("Toba Backspace passes") << kToba << ba << StrokeNamed("backspace") << pass << false;
        // Left makes no text, so the last value of this row is not compared.
        QTest::newRow("Toba Left passes") << kToba << ba << StrokeNamed("left") << pass << false;
        QTest::newRow("Mandailing s") << kMandailing << QString() << StrokeNamed("s")
                                      << edit(0, Units({0x1BDA, 0x1BF2})) << true;
        QTest::newRow("Mandailing k") << kMandailing << QString() << StrokeNamed("k")
                                      << edit(0, Units({0x1BC4, 0x1BE6, 0x1BF2})) << true;
        QTest::newRow("keys k") << kKeys << QString() << StrokeNamed("k") << click("btKa") << true;
        // The plain a is passed on, yet its character is dropped. Together this is why the letter
        // writes nothing in the keys style.
        QTest::newRow("keys a") << kKeys << QString() << StrokeNamed("a") << pass << true;
        QTest::newRow("keys Shift+a") << kKeys << QString() << StrokeNamed("a+shift") << click("btA") << true;
        QTest::newRow("keys Caps Lock comma") << kKeys << QString() << StrokeNamed("comma+caps") << click("btNga")
                                              << false;
        // A key that makes no character: the key alone tells the letter.
        Keystroke bare = StrokeNamed("k");
        // With the text gone the engine has just the key to go by, and the edit must still be that
        // of a typed k. The test skips the dropped check for lack of a character.
        bare.text.clear();
        QTest::newRow("Toba k without text") << kToba << QString() << bare << edit(0, haPangolat) << true;
        // Another layout: the letter the K key makes is no Latin one, so the
        // keys style's click of that key stands.
        Keystroke cyrillic = StrokeNamed("k");
        cyrillic.text = std::u16string(1, u'\u043B');
        // The letter is not dropped although the key is clicked, so both answers hold for one
        // stroke, as with Caps Lock and comma.
        QTest::newRow("Toba Cyrillic on the K key") << kToba << QString() << cyrillic << click("btKa") << false;
    }
    void keystrokeToAction()
    {
        QFETCH(TypingStyle, style);
        QFETCH(QString, before);
        QFETCH(Keystroke, stroke);
        QFETCH(TypingAction, action);
        QFETCH(bool, characterDropped);
        TypingEngine engine;
        engine.SetStyle(style);
        engine.SetBatakMode(true);
        // KeyDown runs before DropsCharacter is asked, the same order in which Press uses the
        // engine.
        QVERIFY(engine.KeyDown(ViewOf(before), stroke) == action);
        // The guard is needed because front() of an empty string is undefined.
        if (!stroke.text.empty())
            QCOMPARE(engine.DropsCharacter(stroke.text.front()), characterDropped);
    }

    // Latin mode takes nothing and drops nothing, whatever the style.
    void latinModePassesEverything()
    {
        for (const TypingStyle style : {kKeys, kToba, kMandailing}) {
            // SetBatakMode is not called, so this also pins down that a new engine starts in Latin
            // mode.
            TypingEngine engine;
            engine.SetStyle(style);
            // The keys share one engine, and the backslash comes before the last of them: it must
            // not stay pending in Latin mode. All the names here make a character, which front()
            // below needs.
            for (const char* name : {"k", "a", "space", "1", "backslash", "comma+shift"}) {
                const Keystroke stroke = StrokeNamed(QString::fromLatin1(name));
                QVERIFY(engine.KeyDown({}, stroke) == TypingAction(PassOn{}));
                QVERIFY(!engine.DropsCharacter(stroke.text.front()));
            }
        }
    }

    // A pending backslash goes with a change of style or mode and with Reset.
    void backslashIsForgotten_data()
    {
        QTest::addColumn<QString>("between");
        // The control row. With nothing in between the backslash must still hold, or the other
        // rows would prove nothing.
        QTest::newRow("nothing") << "";
        QTest::newRow("style") << "style";
        QTest::newRow("mode") << "mode";
        QTest::newRow("reset") << "reset";
    }
    void backslashIsForgotten()
    {
        QFETCH(QString, between);
        TypingEngine engine;
        engine.SetStyle(kToba);
        engine.SetBatakMode(true);
        engine.KeyDown({}, StrokeNamed("backslash"));
        if (between == QLatin1String("style")) {
            // Sets the style that is already set: the call itself drops the backslash, even
            // without a real change.
            engine.SetStyle(kToba);
        } else if (between == QLatin1String("mode")) {
            engine.SetBatakMode(false);
            // Batak mode has to be on again for the z, since in Latin mode it would be passed on
            // and not give an edit.
            engine.SetBatakMode(true);
        } else if (between == QLatin1String("reset")) {
            engine.Reset();
        }
        // z is no letter of the rules: escaped it writes itself, else nothing.
        const TypingAction z = engine.KeyDown({}, StrokeNamed("z"));
        QVERIFY(z == TypingAction(PhoneticEdit{0, between.isEmpty() ? u"z" : u""}));
    }

    // The engine as input methods use it: the word in a preedit of its own,
    // committed by the keys the rules do not take.
    void preeditTyping_data()
    {
        QTest::addColumn<TypingStyle>("style");
        QTest::addColumn<QString>("keys");
        // The inserts of all answers in order, leaving out empty ones. The last column tells
        // whether the final key of the row was taken; an untaken key is left for the program to
        // handle.
        QTest::addColumn<QStringList>("committed");
        QTest::addColumn<QString>("preedit");
        QTest::addColumn<bool>("lastTaken");
        const QString horas = Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2});
        QTest::newRow("word") << kToba << "h o r a s" << QStringList() << horas << true;
        // The space commits the word and is itself not taken, so the program gets the word first
        // and then writes its own space.
        QTest::newRow("space commits") << kToba << "h o r a s space" << QStringList{horas} << QString() << false;
        QTest::newRow("Shift alone keeps the word") << kToba << "b shiftkey e+shift" << QStringList()
                                                    << Units({0x1BC5, 0x1BE9}) << true;
        QTest::newRow("Ctrl commits") << kToba << "b a c+ctrl" << QStringList{Units({0x1BC5})} << QString() << false;
        QTest::newRow("Alt commits") << kToba << "b a f+alt" << QStringList{Units({0x1BC5})} << QString() << false;
        QTest::newRow("Left commits") << kToba << "b a left" << QStringList{Units({0x1BC5})} << QString() << false;
        QTest::newRow("Backspace") << kToba << "h o backspace" << QStringList() << Units({0x1BC2}) << true;
        QTest::newRow("Backspace when empty") << kToba << "backspace" << QStringList() << QString() << false;
        // Escape is taken and leaves both lists empty: the word is thrown away, not committed.
        QTest::newRow("Escape") << kToba << "h o escape" << QStringList() << QString() << true;
        QTest::newRow("Caps Lock digit commits and passes") << kToba << "b a 1+caps" << QStringList{Units({0x1BC5})}
                                                            << QString() << false;
        QTest::newRow("Mandailing") << kMandailing << "s a period" << QStringList{Units({0x1BDA})} << QString() << false;
        // In the keys style a key commits at once and the preedit stays empty, so two keys give
        // two commits.
        QTest::newRow("layout") << kKeys << "k u" << QStringList{Units({0x1BC2}), Units({0x1BEE})} << QString() << true;
        // The clicked letter and the comma arrive in one insert, in the order in which Press would
        // write them.
        QTest::newRow("layout Caps Lock comma") << kKeys << "comma+caps" << QStringList{Units({0x1BDD, u','})}
                                                << QString() << true;
        QTest::newRow("layout unmapped letter") << kKeys << "a" << QStringList() << QString() << true;
        // Unlike the two spaces of a Spasi click in the text area, the space bar here is left to
        // the program.
        QTest::newRow("layout space") << kKeys << "space" << QStringList() << QString() << false;
        QTest::newRow("layout Shift+1") << kKeys << "1+shift" << QStringList() << QString() << false;
    }
    void preeditTyping()
    {
        QFETCH(TypingStyle, style);
        QFETCH(QString, keys);
        QFETCH(QStringList, committed);
        QFETCH(QString, preedit);
        QFETCH(bool, lastTaken);
        PreeditTyping typing(style);
        QStringList commits;
        bool taken = false;
        for (const QString& word : keys.split(u' ', Qt::SkipEmptyParts)) {
            const KeyAnswer answer = typing.KeyDown(StrokeNamed(word));
            if (!answer.insert.empty())
                commits << ToQString(answer.insert);
            // Overwritten by each key, so the value compared at the end belongs to the last one.
            taken = answer.taken;
        }
        QCOMPARE(commits, committed);
        QCOMPARE(ToQString(typing.Preedit()), preedit);
        QCOMPARE(taken, lastTaken);
    }

    // Typing into a program that offers its text: its reports of our own
    // steps may come after the next keys; such an old report must not hide
    // what those keys wrote, while a report of its own change (a click) is
    // what the rules read next.
    void lateReportsOfTheProgram()
    {
        PreeditTyping typing(kToba);
        // An empty report is still a report. From now on the answers delete and insert in the
        // program's own text, where without one the word would gather in a preedit.
        typing.ProgramReported(u"");
        std::u16string text;
        const auto type = [&](const char* key) {
            const KeyAnswer answer = typing.KeyDown(StrokeNamed(QString::fromLatin1(key)));
            // Plays the part of the program. The deletion has to come before the insert, or it
            // would cut into the new text.
            text.resize(text.size() - answer.deleteBefore);
            text += answer.insert;
            return answer;
        };
        type("h");
        type("o");
        // Here the text is 0x1BC2 0x1BEC. Without its last unit it is the state halfway through
        // the o, with the old 0x1BF2 deleted and the vowel sign not yet inserted, which a program
        // may report on its own.
        const std::u16string afterO = text;
        type("r");
        // The program now reports the text as it was after "o".
        typing.ProgramReported(afterO.substr(0, afterO.size() - 1));
        typing.ProgramReported(afterO);
        // The a has to delete the 0x1BF2 that r wrote. Had the late report been believed, the text
        // would seem to end in the o sign, with nothing to take off.
        QVERIFY(type("a") == (KeyAnswer{1, {}, true}));
        QCOMPARE(ToQString(text), Units({0x1BC2, 0x1BEC, 0x1BD2}));
        // A click behind a word of another program's own: its text is read.
        typing.ProgramReported(u"ᯅ᯲");
        QVERIFY(type("a") == (KeyAnswer{1, {}, true}));
    }

    // A word left in the preedit while the program told no text: once the
    // program reports its text, Escape still drops that word, commits
    // nothing, and is used up.
    void escapeDropsAWordLeftInThePreedit()
    {
        PreeditTyping typing(kToba);
        // No report has come yet, so the answer changes nothing in the program and the word shows
        // in the preedit alone.
        QVERIFY(typing.KeyDown(StrokeNamed("h")) == (KeyAnswer{0, {}, true}));
        QCOMPARE(ToQString(typing.Preedit()), Units({0x1BC2, 0x1BF2}));
        typing.ProgramReported(u"x");
        // The deletion count is zero: the dropped word was never in the program's text, and its x
        // must stay.
        QVERIFY(typing.KeyDown(StrokeNamed("escape")) == (KeyAnswer{0, {}, true}));
        QCOMPARE(ToQString(typing.Preedit()), QString());
    }

    // After an interruption the typing asks for the program's text once; a
    // report, or a program that tells none, answers it.
    void anInterruptionAsksForTheProgramText()
    {
        PreeditTyping typing(kToba);
        QVERIFY(!typing.NeedsProgramText());
        typing.ProgramOffersText();
        QVERIFY(typing.NeedsProgramText());
        typing.ProgramReported(u"x");
        QVERIFY(!typing.NeedsProgramText());
        typing.KeyDown(StrokeNamed("h"));
        QVERIFY(!typing.NeedsProgramText());
        // Because the program has offered its text before, Clear makes the typing ask again. The
        // new report then decides what the a works on: it deletes one unit, the closing sign at
        // the end.
        typing.Clear();
        QVERIFY(typing.NeedsProgramText());
        typing.ProgramReported(u"xᯂ᯲");
        QVERIFY(typing.KeyDown(StrokeNamed("a")) == (KeyAnswer{1, {}, true}));
        // A key passed on waits for the program's own report.
        typing.KeyDown(StrokeNamed("left"));
        QVERIFY(!typing.NeedsProgramText());
        typing.Clear();
        typing.ProgramTellsNothing();
        QVERIFY(!typing.NeedsProgramText());
    }

    // The input methods' glue: what Fcitx and IBus report of a key-down
    // (keysym, the character of their keysym table, xkb's key code, X11's
    // modifier mask) as the engine's keystroke.
    void frameworkKeystrokes_data()
    {
        QTest::addColumn<uint>("keysym");
        QTest::addColumn<uint>("character");
        QTest::addColumn<uint>("keyCode");
        QTest::addColumn<uint>("state");
        QTest::addColumn<Keystroke>("expected");
        // Shift, Caps Lock, Ctrl and Alt default to off, so a row names modifiers just up to the
        // last one it sets.
        const auto stroke = [](KeyboardKey key, std::u16string text, bool shift = false, bool caps = false,
                               bool ctrl = false, bool alt = false) {
            return Keystroke{key, std::move(text), shift, caps, ctrl, alt};
        };
        QTest::newRow("k by its key code") << 0x6Bu << 0x6Bu << 45u << 0u << stroke(K, u"k");
        // The state is a set of bits: 1 gives shift, 2 capsLock, 4 ctrl and 8 alt. The Super rows
        // set bit 26 or bit 6 and are expected as alt too.
        QTest::newRow("Shift+a") << 0x41u << 0x41u << 38u << 1u << stroke(A, u"A", true);
        QTest::newRow("Caps Lock a") << 0x41u << 0x41u << 38u << 2u << stroke(A, u"A", false, true);
        // The text stays a plain c, where StrokeNamed would give the control character, so the
        // engine meets both forms of a Ctrl stroke.
        QTest::newRow("Ctrl+c") << 0x63u << 0x63u << 54u << 4u << stroke(C, u"c", false, false, true);
        QTest::newRow("Alt+f") << 0x66u << 0x66u << 41u << 8u << stroke(F, u"f", false, false, false, true);
        QTest::newRow("Super+f") << 0x66u << 0x66u << 41u << (1u << 26) << stroke(F, u"f", false, false, false, true);
        // X11 itself sends the Super key as Mod4 alone.
        QTest::newRow("Mod4+f") << 0x66u << 0x66u << 41u << (1u << 6) << stroke(F, u"f", false, false, false, true);
        // Another layout: the K key makes a Cyrillic letter; the key stays.
        QTest::newRow("Cyrillic on the K key") << 0x6CBu << 0x43Bu << 45u << 0u << stroke(K, u"\u043B");
        QTest::newRow("no key code: the US key of the character") << 0x3Cu << 0x3Cu << 0u << 1u
                                                                 << stroke(Comma, u"<", true);
        QTest::newRow("Caps Lock key") << 0xFFE5u << 0u << 66u << 0u << stroke(CapsLock, u"");
        QTest::newRow("Caps Lock without key code") << 0xFFE5u << 0u << 0u << 0u << stroke(CapsLock, u"");
        QTest::newRow("AltGr") << 0xFE03u << 0u << 108u << 0u << stroke(Alt, u"");
        QTest::newRow("Super alone") << 0xFFEBu << 0u << 133u << 0u << stroke(Meta, u"");
        QTest::newRow("Num Lock") << 0xFF7Fu << 0u << 77u << 0u << stroke(NumLock, u"");
        QTest::newRow("BackSpace") << 0xFF08u << 0x08u << 22u << 0u << stroke(Backspace, u"\b");
        QTest::newRow("Return") << 0xFF0Du << 0x0Du << 36u << 0u << stroke(Enter, u"\r");
        QTest::newRow("keypad Enter") << 0xFF8Du << 0x0Du << 104u << 0u << stroke(Enter, u"\r");
        // The framework gives no character for this keysym, yet the keystroke must carry a tab.
        // Delete is the reverse: it comes with 0x7F and must end up without text.
        QTest::newRow("Shift+Tab") << 0xFE20u << 0u << 23u << 1u << stroke(Tab, u"\t", true);
        QTest::newRow("Escape") << 0xFF1Bu << 0x1Bu << 9u << 0u << stroke(Escape, u"\x1B");
        QTest::newRow("keypad 1") << 0xFFB1u << 0x31u << 87u << 16u << stroke(Keypad1, u"1");
        QTest::newRow("Delete makes no text") << 0xFFFFu << 0x7Fu << 119u << 0u << stroke(KeyboardKey::None, u"");
        // One code point becomes two code units here, a surrogate pair, and no physical key is
        // known for it.
        QTest::newRow("a character beyond the BMP") << 0x1010000u << 0x10000u << 0u << 0u
                                                   << stroke(KeyboardKey::None, u"\U00010000");
    }
    void frameworkKeystrokes()
    {
        QFETCH(uint, keysym);
        QFETCH(uint, character);
        QFETCH(uint, keyCode);
        QFETCH(uint, state);
        QFETCH(Keystroke, expected);
        const Keystroke stroke = FrameworkKeystroke(keysym, char32_t(character), keyCode, state);
        // The key and the text are compared first because QCOMPARE prints both values on a
        // failure. The full comparison after them adds the modifiers.
        QCOMPARE(int(stroke.key), int(expected.key));
        QCOMPARE(ToQString(stroke.text), ToQString(expected.text));
        QVERIFY(stroke == expected);
    }

    // Input method names: "mirong-" and a style's setting, nothing else.
    void inputMethodNames()
    {
        // Goes both ways for every style in the table: the style gives its name, and the name must
        // lead back to the same style.
        for (const TypingStyleRow& row : kTypingStyles) {
            const std::string name = InputMethodOf(row.style);
            QCOMPARE(QString::fromStdString(name), QStringLiteral("mirong-") + ToQString(row.setting));
            QVERIFY(StyleOfInputMethod(name) == row.style);
        }
        for (const char* other : {"mirong-", "mirong-phonetic", "mirong-keys2", "keyboard-us", "phonetic-toba", ""})
            QVERIFY2(!StyleOfInputMethod(other), other);
    }

    // UTF-8 both ways, surrogate pairs and malformed input included, and
    // the text before a caret counted in code points in long texts.
    void utf8AndTheTextBeforeTheCaret()
    {
        // Mixes sequences of one to four UTF-8 bytes. One copy has 19 code points in 20 code units
        // and 33 bytes, so the three ways of counting drift apart and a mix-up shows.
        const QString text = QStringLiteral("horas \u1BC2\u1BEC\u1BD2\u1BD8\u1BF2 caf\u00E9 \U0001F600 ")
                                 .repeated(20);
        const std::u16string units = text.toStdU16String();
        QCOMPARE(QString::fromStdString(Utf8Of(units)), text);
        QCOMPARE(Utf16Of(Utf8Of(units)), units);
        // One U+FFFD stands for each byte that cannot be decoded, and good characters next to it
        // survive: the lone 0xC3 gives one, the cut 0xE1 0x80 two, the cut 0xF0 0x9F 0x98 three.
        // The literal is split because the hex escape would otherwise swallow the b.
        QCOMPARE(Utf16Of("a\xC3(\xE1\x80" "b\xF0\x9F\x98"), u"a\uFFFD(\uFFFD\uFFFDb\uFFFD\uFFFD\uFFFD");
        // An overlong form and an encoded surrogate are refused byte by byte, two and three
        // replacements. In the next line the valid 0xE1 0xAF 0x82 between bad bytes must still
        // decode to 0x1BC2.
        QCOMPARE(Utf16Of("\xC0\xAF\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
        QCOMPARE(Utf16Of("\xE0\x80\xAF\xE1\xAF\x82\xE1\xAF"), u"\uFFFD\uFFFD\uFFFD\u1BC2\uFFFD\uFFFD");
        QCOMPARE(Utf8Of(std::u16string{char16_t(0xD800), u'a'}), std::string("\xEF\xBF\xBD" "a"));
        const QList<uint> codePoints = text.toUcs4();
        const std::string utf8 = Utf8Of(units);
        QCOMPARE(CodePointCount(units), std::size_t(codePoints.size()));
        // Runs up to and including the end of the text. The window is at most four code points: a
        // caret at 2 gives the two from 0, a caret at 10 gives those from 6 to 9.
        for (qsizetype caret = 0; caret <= codePoints.size(); ++caret) {
            const qsizetype from = std::max<qsizetype>(0, caret - 4);
            const QString expected = QString::fromUcs4(
                reinterpret_cast<const char32_t*>(codePoints.constData()) + from, caret - from);
            QCOMPARE(ToQString(TextBeforeCaret(utf8, std::size_t(caret), 4)), expected);
        }
        // A caret one past the end gives nothing at all instead of being moved back to the end.
        QVERIFY(TextBeforeCaret(utf8, std::size_t(codePoints.size()) + 1, 4).empty());
        QVERIFY(TextBeforeCaret("", 0, 4).empty());
    }

    // What the keys write for other programs: standard Unicode or nothing.
    void standardCharacters()
    {
        QVERIFY(StandardCharacterOf("btKa") == char16_t(0x1BC2));
        QVERIFY(StandardCharacterOf("btPU") == char16_t(0x1BEE));
        QVERIFY(StandardCharacterOf("btHij") == char16_t(0x03EE));
        QVERIFY(!StandardCharacterOf("btXa"));
        QVERIFY(!StandardCharacterOf("btP2"));
        // In line with the preedit table, where the keys style does not take the space bar.
        QVERIFY(!StandardCharacterOf("btSpasi"));
    }
};

// Starts a QCoreApplication and no GUI, so the tests run without a display. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTypingEngine)
#include "tst_typingengine.moc"
