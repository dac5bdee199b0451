// Batak mode: which physical key clicks which on-screen key under each
// Shift/Caps Lock/Ctrl state, which characters the text area drops, and the
// whole road of a key press through the shown window: the focused control's
// question to Batak mode's typing, the character still reaching the text area
// after a taken key, the Mode button and the focus.

#include "core/typing/keymaps.h"
#include "core/typing/typingmode.h"
#include "crlftextarea.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <map>
#include <optional>

namespace {

// Physical key (by its Linux input code) -> key, as the keyboard layout of
// the program has them.
const std::map<int, QString> kExpectedLowerCase = {
    {11, "btSap"}, {2, "btHij"}, {3, "btDua"}, {4, "btTil"}, {5, "btOpa"}, {6, "btLim"},
    {7, "btGen"}, {8, "btTuj"}, {9, "btDal"}, {10, "btSal"}, {48, "btBa"}, {46, "btCa"},
    {32, "btDa"}, {18, "btPAE"}, {34, "btGa"}, {35, "btHa"}, {23, "btPI"}, {36, "btJa"},
    {37, "btKa"}, {38, "btLa"}, {50, "btMa"}, {49, "btNa"}, {24, "btPO"}, {25, "btPa"},
    {19, "btRa"}, {31, "btSa"}, {20, "btTa"}, {22, "btPU"}, {17, "btWa"}, {45, "btXa"},
    {21, "btYa"}, {44, "btZa"}, {41, "btEh"},
};
// Holds the rows used when exactly one of Shift and Caps Lock is on; a code with no row here must
// click nothing in that state. Two codes may share a key, as 49 and 52 both give btKha, and a code
// may stand in both tables, as 24 does with btPO.
const std::map<int, QString> kExpectedUpperCase = {
    {30, "btA"}, {18, "btPE"}, {34, "btCek"}, {23, "btI"}, {49, "btKha"}, {24, "btPO"},
    {25, "btP2"}, {22, "btU"}, {21, "btNya"}, {51, "btNga"}, {52, "btKha"},
};
// Kept out of both tables because the space key does not depend on them: it clicks btSpasi under
// every Shift and Caps Lock state, and only Ctrl stops it.
constexpr int kSpaceKey = 57;

// A second, independent statement of the characters Batak mode drops, so that a change to
// IsSwallowed() has to be made here as well.
bool ExpectedSwallowed(char32_t c)
{
    // The terms add up to the 66 members tested below: 1 space, 10 digits, 2 angle brackets, 26
    // capitals, 1 grave and 26 small letters.
    return c == u' ' || (c >= u'0' && c <= u'9') || c == u'<' || c == u'>' || (c >= u'A' && c <= u'Z')
           || c == u'`' || (c >= u'a' && c <= u'z');
}

// One key of a US keyboard: its Linux input code, and Qt's key and the
// character it gives without and with Shift.
struct UsKey {
    // The word by which the test rows ask for this key. Letters are not listed here, since
    // UsPhysicalKey() looks them up in kLetters first.
    const char* name;
    quint32 evdev;
    Qt::Key key, shiftedKey;
    // Zero means that the key gives no character, as for Left.
    char16_t plain, shifted;
    // Sets apart two keys with the same Qt key and character: "1" and "KP_1" both give Qt::Key_1
    // and the character 1.
    bool keypad = false;
};

constexpr UsKey kUsKeys[] = {
    {"0", 11, Qt::Key_0, Qt::Key_ParenRight, u'0', u')'},
    {"1", 2, Qt::Key_1, Qt::Key_Exclam, u'1', u'!'},
    {"2", 3, Qt::Key_2, Qt::Key_At, u'2', u'@'},
    {"3", 4, Qt::Key_3, Qt::Key_NumberSign, u'3', u'#'},
    {"4", 5, Qt::Key_4, Qt::Key_Dollar, u'4', u'$'},
    {"5", 6, Qt::Key_5, Qt::Key_Percent, u'5', u'%'},
    {"6", 7, Qt::Key_6, Qt::Key_AsciiCircum, u'6', u'^'},
    {"7", 8, Qt::Key_7, Qt::Key_Ampersand, u'7', u'&'},
    {"8", 9, Qt::Key_8, Qt::Key_Asterisk, u'8', u'*'},
    {"9", 10, Qt::Key_9, Qt::Key_ParenLeft, u'9', u'('},
    {"minus", 12, Qt::Key_Minus, Qt::Key_Underscore, u'-', u'_'},
    {"equal", 13, Qt::Key_Equal, Qt::Key_Plus, u'=', u'+'},
    {"bracketleft", 26, Qt::Key_BracketLeft, Qt::Key_BraceLeft, u'[', u'{'},
    {"bracketright", 27, Qt::Key_BracketRight, Qt::Key_BraceRight, u']', u'}'},
    {"semicolon", 39, Qt::Key_Semicolon, Qt::Key_Colon, u';', u':'},
    {"apostrophe", 40, Qt::Key_Apostrophe, Qt::Key_QuoteDbl, u'\'', u'"'},
    {"grave", 41, Qt::Key_QuoteLeft, Qt::Key_AsciiTilde, u'`', u'~'},
    {"backslash", 43, Qt::Key_Backslash, Qt::Key_Bar, u'\\', u'|'},
    {"comma", 51, Qt::Key_Comma, Qt::Key_Less, u',', u'<'},
    {"period", 52, Qt::Key_Period, Qt::Key_Greater, u'.', u'>'},
    {"slash", 53, Qt::Key_Slash, Qt::Key_Question, u'/', u'?'},
    {"space", 57, Qt::Key_Space, Qt::Key_Space, u' ', u' '},
    {"BackSpace", 14, Qt::Key_Backspace, Qt::Key_Backspace, u'\b', u'\b'},
    {"Return", 28, Qt::Key_Return, Qt::Key_Return, u'\r', u'\r'},
    {"Left", 105, Qt::Key_Left, Qt::Key_Left, 0, 0},
    {"KP_0", 82, Qt::Key_0, Qt::Key_0, u'0', u'0', true},
    {"KP_1", 79, Qt::Key_1, Qt::Key_1, u'1', u'1', true},
    {"KP_5", 76, Qt::Key_5, Qt::Key_5, u'5', u'5', true},
    {"KP_9", 73, Qt::Key_9, Qt::Key_9, u'9', u'9', true},
};

// Letters in the order of their evdev codes, row by row.
constexpr std::pair<char, quint32> kLetters[] = {
    {'q', 16}, {'w', 17}, {'e', 18}, {'r', 19}, {'t', 20}, {'y', 21}, {'u', 22}, {'i', 23}, {'o', 24},
    {'p', 25}, {'a', 30}, {'s', 31}, {'d', 32}, {'f', 33}, {'g', 34}, {'h', 35}, {'j', 36}, {'k', 37},
    {'l', 38}, {'z', 44}, {'x', 45}, {'c', 46}, {'v', 47}, {'b', 48}, {'n', 49}, {'m', 50},
};

// The tests fill this by position, so the order of the members matters: {false, false, true} means
// Ctrl alone.
struct Modifiers {
    bool shift = false, caps = false, ctrl = false, alt = false;
};

// The key-down and key-up X11 sends for that key (Qt's xcb plugin passes
// the key code, evdev + 8, and the core modifier state before the event);
// without a scan code, as a platform that has none.
struct PhysicalKey {
    // What Qt reports for the key, which changes with Shift for signs: the comma key gives
    // Qt::Key_Less when shifted.
    Qt::Key key = Qt::Key_unknown;
    // Empty for a key that gives no character.
    QString text;
    // The X11 key code, evdev + 8, so K with evdev 37 has 45; 0 stands for no scan code.
    quint32 scanCode = 0;
    bool keypad = false;
};

// Translates a name from a test row into what a US keyboard would report under these modifiers.
// Letters and other keys are looked up apart because Caps Lock changes only the letters.
std::optional<PhysicalKey> UsPhysicalKey(const QString& name, const Modifiers& m)
{
    for (const auto& [letter, evdev] : kLetters) {
        if (name == QChar::fromLatin1(letter)) {
            // Kept beside the shown letter because the control character is worked out from the
            // small one: for c, 0x63 & 0x1F gives 3.
            const char16_t lower = static_cast<char16_t>(letter);
            // Shift and Caps Lock cancel each other, so a capital appears only when exactly one of
            // them is on.
            const char16_t shown = m.shift != m.caps ? static_cast<char16_t>(letter - 'a' + 'A') : lower;
            // xkb turns Ctrl+letter into the control character.
            const QString text = m.ctrl ? QString(QChar(lower & 0x1F)) : QString(QChar(shown));
            // For k the offset is 10, which gives Qt::Key_K. Unlike the signs, a letter keeps the
            // same Qt key with and without Shift.
            return PhysicalKey{static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')), text, evdev + 8};
        }
    }
    for (const UsKey& k : kUsKeys) {
        if (name == QLatin1String(k.name)) {
            // Caps Lock is left out on purpose of the choice: with it on, the comma key still
            // gives a comma and the 1 key still gives 1.
            const char16_t typed = m.shift ? k.shifted : k.plain;
            // A zero character must become an empty string, not a string holding one NUL.
            return PhysicalKey{m.shift ? k.shiftedKey : k.key, typed ? QString(QChar(typed)) : QString(),
                               k.evdev + 8, k.keypad};
        }
    }
    // An unknown name is reported to Type(), which fails the test, so a misspelt row cannot pass
    // as a key that writes nothing.
    return std::nullopt;
}

} // namespace

// Each test starts from a fresh window. The typing tests show it with ShowEmpty(), send their keys
// through Type(), which looks each one up with UsPhysicalKey() and hands it to SendKey(), and then
// compare the text area's content. The _data functions supply the rows, and the vocabulary tests
// call the maps and the filter directly without showing the window.
class TestTyping : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form;

    // The reference lasts only as long as the form, which cleanup() destroys after each row.
    TextArea& Memo() { return *form->textArea; }
    // The text area's text and positions as the cases are written: CR LF.
    CrLfTextArea CrLf() { return CrLfTextArea(Memo()); }

    // Sends the key to the native window and not to a widget, so that Qt itself passes it on to
    // the control with the focus. sendEvent() returns after the event is handled, so a test can
    // compare the text right away.
    void SendKey(const PhysicalKey& physical, const Modifiers& m, bool withScanCode, bool autoRepeat = false)
    {
        // Qt has no keyboard modifier for Caps Lock; that state travels only in the native
        // modifiers below.
        Qt::KeyboardModifiers modifiers;
        modifiers.setFlag(Qt::ShiftModifier, m.shift);
        modifiers.setFlag(Qt::ControlModifier, m.ctrl);
        modifiers.setFlag(Qt::AltModifier, m.alt);
        modifiers.setFlag(Qt::KeypadModifier, physical.keypad);
        // X11 core state: Shift 0x1, Lock 0x2, Control 0x4, Mod1 (Alt) 0x8.
        const quint32 native = (m.shift ? 0x1 : 0) | (m.caps ? 0x2 : 0) | (m.ctrl ? 0x4 : 0) | (m.alt ? 0x8 : 0);
        // With 0 here the receiver has to recognise the key by its Qt key, text and modifiers
        // alone.
        const quint32 scanCode = withScanCode ? physical.scanCode : 0;
        // The handle exists only once the window has been created natively, so the tests show the
        // form before they send keys.
        QWindow* window = form->windowHandle();
        // The 0 after the scan code is the native virtual key, which these tests leave unset.
        QKeyEvent press(QEvent::KeyPress, physical.key, modifiers, scanCode, 0, native, physical.text, autoRepeat);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, physical.key, modifiers, scanCode, 0, native, physical.text, autoRepeat);
        QCoreApplication::sendEvent(window, &release);
    }

    // Types the named keys one after the other, each pressed and released under the same
    // modifiers. An unknown name fails the test and returns from here, so the keys after it are
    // not sent.
    void Type(const QString& keys, const Modifiers& m, bool withScanCode)
    {
        // A blank separates the names, which is why the space bar itself has to be written as
        // "space".
        for (const QString& name : keys.split(u' ', Qt::SkipEmptyParts)) {
            const std::optional<PhysicalKey> physical = UsPhysicalKey(name, m);
            QVERIFY2(physical, qPrintable(name));
            SendKey(*physical, m, withScanCode);
        }
    }

    // The started window shown and active, its text empty, in the mode asked.
    void ShowEmpty(bool batakMode)
    {
        // Showing comes first: without an active window there is no focus widget to receive the
        // keys.
        form->ShowDesigned();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Removes the start-up text, so that the rows can compare the whole content.
        form->clearButton->Click();
        if (batakMode)
            form->modeButton->Click();
        // The Mode button moves the focus to the text area, but it is not clicked for Latin mode,
        // so the focus is set here for both.
        Memo().SetFocus();
        // The Mode button toggles, so one click gives Batak mode only because a fresh window
        // starts in Latin mode.
        QCOMPARE(form->BatakMode(), batakMode);
        QCOMPARE(QApplication::focusWidget(), &Memo().QtView());
    }

    // Counts what a key writes, clicked or reached through Batak mode's typing.
    int* CountClicks(KeyButton* button)
    {
        // The connected lambda owns the counter. The plain pointer handed back therefore stays
        // valid as long as the connection, that is until the form is destroyed in cleanup().
        auto counter = std::make_shared<int>(0);
        // If no component has this name the optional stays empty, no written key equals it and the
        // count stays 0.
        const std::optional<ComponentId> id = FindComponent(button->objectName().toStdString());
        QObject::connect(form.get(), &MainWindow::KeyWritten, form.get(), [counter, id](ComponentId written) {
            if (written == id)
                ++*counter;
        });
        return counter.get();
    }

    // Adds each case twice, with and without a scan code, both with the same expected text, so
    // recognising a key must not depend on the scan code.
    static void AddRouteRows(const char* name, const QString& keys, Modifiers m, const QString& expected)
    {
        for (const bool withScanCode : {true, false}) {
            // The values must follow the order of the columns in AddTypingColumns().
            QTest::addRow("%s%s", name, withScanCode ? "" : " (no scan code)")
                << keys << m.shift << m.caps << m.ctrl << m.alt << withScanCode << expected;
        }
    }

    // Must run before the first AddRouteRows() of a data function, since Qt Test needs the columns
    // before the rows.
    static void AddTypingColumns()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("caps");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<bool>("withScanCode");
        QTest::addColumn<QString>("expected");
    }

    // Types the current row's keys; the calling test fetches the expected text itself and
    // compares.
    void TypeRow()
    {
        QFETCH(QString, keys);
        QFETCH(bool, shift);
        QFETCH(bool, caps);
        QFETCH(bool, ctrl);
        QFETCH(bool, alt);
        QFETCH(bool, withScanCode);
        QFETCH(QString, expected);
        Type(keys, {shift, caps, ctrl, alt}, withScanCode);
    }

private slots:
    // Qt Test calls this before every data row too, so mode, text and focus never carry over from
    // one row to the next.
    void init() { form = MakeStartedWindow(); }
    void cleanup() { form.reset(); }

    // ---- the vocabulary --------------------------------------------------

    void mapsHoldExactlyTheirRows()
    {
        // Walks all 256 codes and not just the expected rows, so that a surplus row in a map fails
        // as well.
        for (int code = 0; code <= 0xFF; ++code) {
            const auto expectedKey = [code](const std::map<int, QString>& map) {
                const auto row = map.find(code);
                return row == map.end() ? QString() : row->second;
            };
            // Turns "no key" into an empty string, as expectedKey does for a missing row, so that
            // the two compare as equal.
            const auto q = [](std::optional<ComponentId> key) {
                return key ? QString::fromLatin1(key->Name().data(), key->Name().size()) : QString();
            };
            QCOMPARE(q(MappedKey(kLowerCaseKeyMap, static_cast<KeyboardKey>(code))), expectedKey(kExpectedLowerCase));
            QCOMPARE(q(MappedKey(kUpperCaseKeyMap, static_cast<KeyboardKey>(code))), expectedKey(kExpectedUpperCase));
        }
    }

    void swallowedSetHasItsSixtySixMembers()
    {
        int members = 0;
        // The counter is wider than the 16-bit units it runs through; a char16_t would wrap from
        // 0xFFFF to 0 and the loop would never end.
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            QCOMPARE(IsSwallowed(static_cast<char16_t>(c)), ExpectedSwallowed(c));
            members += IsSwallowed(static_cast<char16_t>(c));
        }
        QCOMPARE(members, 66);
    }

    // Every code under every Shift/Caps Lock/Ctrl state, against the maps.
    void keyDownUnderEveryState_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("caps");
        QTest::addColumn<bool>("ctrl");
        for (int state = 0; state < 8; ++state) {
            // The bits of the state are the three modifiers: state 5 is Shift and Ctrl without
            // Caps Lock.
            const bool shift = state & 1, caps = state & 2, ctrl = state & 4;
            QTest::addRow("shift %d caps %d ctrl %d", shift, caps, ctrl) << shift << caps << ctrl;
        }
    }
    void keyDownUnderEveryState()
    {
        QFETCH(bool, shift);
        QFETCH(bool, caps);
        QFETCH(bool, ctrl);
        // Exactly one of Shift and Caps Lock selects the upper table; none or both select the
        // lower one.
        const std::map<int, QString>& map = shift != caps ? kExpectedUpperCase : kExpectedLowerCase;
        for (int code = 0; code <= 0xFF; ++code) {
            Keystroke stroke;
            stroke.key = static_cast<KeyboardKey>(code);
            stroke.shift = shift;
            stroke.capsLock = caps;
            stroke.ctrl = ctrl;
            const std::optional<ComponentId> clicked = KeyClickedBy(stroke);
            QString expected;
            // Ctrl leaves the expected key empty for every code, the space key included.
            if (!ctrl && code == kSpaceKey)
                expected = QStringLiteral("btSpasi");
            else if (const auto row = map.find(code); !ctrl && row != map.end())
                expected = row->second;
            QCOMPARE(clicked ? QString::fromLatin1(clicked->Name().data(), clicked->Name().size()) : QString(),
                     expected);
        }
    }

    void characterFilter_data()
    {
        QTest::addColumn<bool>("batakMode");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("dropped");
        // Many of these stand right beside a swallowed range, to catch a bound that is off by one:
        // slash and colon around the digits, @ and [ around the capitals, = between the angle
        // brackets, { after z.
        const std::pair<const char*, char16_t> kept[] = {
            {"NUL", 0},       {"backspace", 8}, {"CR", 13},       {"escape", 27},     {"US", 0x1F},
            {"!", u'!'},      {"comma", u','},  {"period", u'.'}, {"slash", u'/'},    {"colon", u':'},
            {"=", u'='},      {"?", u'?'},      {"@", u'@'},      {"[", u'['},        {"_", u'_'},
            {"{", u'{'},      {"tilde", u'~'},  {"DEL", 0x7F},    {"NBSP", 0xA0},     {"e acute", 0xE9},
            {"y diaeresis", 0xFF},              {"A macron", 0x100}, {"Cyrillic el", 0x43B},
            {"Batak A", 0x1BC0}, {"Batak KA", 0x1BF4}, {"fullwidth A", 0xFF21}, {"high surrogate", 0xD83D},
        };
        // The ends of each swallowed range and the single swallowed characters.
        const std::pair<const char*, char16_t> swallowed[] = {
            {"space", u' '}, {"0", u'0'}, {"9", u'9'}, {"<", u'<'}, {">", u'>'}, {"A", u'A'}, {"Z", u'Z'},
            {"grave", u'`'}, {"a", u'a'}, {"z", u'z'},
        };
        for (const auto& [name, unit] : kept) {
            QTest::addRow("batak, %s", name) << true << int(unit) << false;
            QTest::addRow("latin, %s", name) << false << int(unit) << false;
        }
        // The same characters must pass untouched in Latin mode, where nothing is dropped.
        for (const auto& [name, unit] : swallowed) {
            QTest::addRow("batak, %s", name) << true << int(unit) << true;
            QTest::addRow("latin, %s", name) << false << int(unit) << false;
        }
    }
    void characterFilter()
    {
        QFETCH(bool, batakMode);
        QFETCH(int, unit);
        QFETCH(bool, dropped);
        // The button toggles, so it is clicked only when the mode differs from the one asked.
        if (form->BatakMode() != batakMode)
            form->modeButton->Click();
        // Only the text is filled in and the typing is asked directly, so this tests the filter
        // without the window or the focus.
        Keystroke stroke;
        stroke.text = std::u16string(1, static_cast<char16_t>(unit));
        const QString kept = form->Typing().TypeKey(stroke).text;
        // A dropped character leaves an empty text, which is counted as 0.
        QCOMPARE(kept.isEmpty() ? 0 : int(kept.front().unicode()), dropped ? 0 : unit);
    }

    // ---- the road of a key press through the window ------------------------

    void batakModeTyping_data()
    {
        AddTypingColumns();
        // By position: shift, caps, ctrl, alt.
        const Modifiers none, shift{true}, caps{false, true}, both{true, true}, ctrl{false, false, true},
            alt{false, false, false, true};
        // The expected text joins two sources: what the clicked on-screen key writes and the typed
        // character, if the filter lets it through. Here the k itself is dropped.
        AddRouteRows("k writes KA", "k", none, Units({0x1BF4}));
        // The U joins the KA before it into one character, so two keys leave one unit.
        AddRouteRows("k then u composes", "k u", none, Units({0x1C00}));
        // These four have no row in the lower map, and their characters are dropped too.
        AddRouteRows("a f q v write nothing", "a f q v", none, QString());
        AddRouteRows("letters of the lower map", "b c d e g h i j l m n o p r s t w x y z", none,
                     Units({0x1BC5, 0x1BE1, 0x1BD1, 0x1BE9, 0x1BCE, 0x1BC2, 0x1BEA, 0x1BD0, 0x1BDE, 0x1BD4,
                            0x1BC9, 0x1BEC, 0x1BC7, 0x1BD2, 0x1BD8, 0x1BD6, 0x1BCB, 0x1BF9, 0x1BDB, 0x1BF2}));
        AddRouteRows("digits", "1 2 3 4 5 6 7 8 9 0", none,
                     Units({0x03EE, 0x0968, 0x0969, 0x096A, 0x03B7, 0x03C3, 0x096D, 0x096E, 0x096F, 0x03C2}));
        AddRouteRows("Shift+A writes A", "a", shift, Units({0x1BC0}));
        AddRouteRows("Caps Lock A writes A", "a", caps, Units({0x1BC0}));
        AddRouteRows("letters of the upper map", "e g i n o p u y", shift,
                     Units({0x1BE7, 0x1BF0, 0x1BE4, 0x1BE2, 0x1BEC, 0x1BF8, 0x1BE5, 0x1BE0}));
        AddRouteRows("Caps Lock letters of the upper map", "e g i n o p u y", caps,
                     Units({0x1BE7, 0x1BF0, 0x1BE4, 0x1BE2, 0x1BEC, 0x1BF8, 0x1BE5, 0x1BE0}));
        // The upper map has no row for these, and the capitals are swallowed.
        AddRouteRows("Shift letters outside the upper map", "b k z", shift, QString());
        AddRouteRows("Caps Lock and Shift: k uses the lower map", "k", both, Units({0x1BF4}));
        AddRouteRows("Caps Lock and Shift: A writes nothing", "a", both, QString());
        // Caps Lock selects the upper map, which has no digit rows, but the keys still give
        // digits, which are swallowed.
        AddRouteRows("Caps Lock digits write nothing", "1 2 3 4 5 6 7 8 9 0", caps, QString());
        // The upper map has no row for this key and the filter keeps the exclamation mark, so it
        // arrives as in Latin mode.
        AddRouteRows("Shift+1 types !", "1", shift, QStringLiteral("!"));
        AddRouteRows("Shift digits type their signs", "2 3 4 5 6 7 8 9 0", shift, QStringLiteral("@#$%^&*()"));
        AddRouteRows("comma types a comma", "comma", none, QStringLiteral(","));
        // With Shift the character is <, which is swallowed. Without a scan code the key arrives
        // as Qt::Key_Less and must still be found as the comma key.
        AddRouteRows("Shift+comma writes NGA only", "comma", shift, Units({0x1BDD}));
        // Caps Lock selects the upper map as Shift does, but the character stays a comma, which
        // the filter keeps, so both arrive.
        AddRouteRows("Caps Lock comma writes NGA and a comma", "comma", caps, Units({0x1BDD, u','}));
        AddRouteRows("Caps Lock period writes NDA and a period", "period", caps, Units({0x1BE2, u'.'}));
        AddRouteRows("Shift+period writes NDA only", "period", shift, Units({0x1BE2}));
        // Both together select the lower map, which has no comma row, while Shift still makes the
        // character <, which is swallowed.
        AddRouteRows("Caps Lock and Shift comma writes nothing", "comma", both, QString());
        AddRouteRows("grave writes EH", "grave", none, Units({0x1BF2}));
        AddRouteRows("Shift+grave types a tilde", "grave", shift, QStringLiteral("~"));
        AddRouteRows("Caps Lock grave writes nothing", "grave", caps, QString());
        // Both spaces come from one click of the space key; the typed space is swallowed.
        AddRouteRows("space", "space", none, QStringLiteral("  "));
        AddRouteRows("Shift+space", "space", shift, QStringLiteral("  "));
        AddRouteRows("Caps Lock space", "space", caps, QStringLiteral("  "));
        AddRouteRows("Caps Lock Shift+space", "space", both, QStringLiteral("  "));
        AddRouteRows("Ctrl+space writes nothing", "space", ctrl, QString());
        AddRouteRows("Ctrl+k writes nothing", "k", ctrl, QString());
        AddRouteRows("Alt is not consulted", "k", alt, Units({0x1BF4}));
        // The keypad codes are in neither map and the digits are swallowed. Without a scan code
        // only the keypad modifier tells KP_1 from the 1 key, which would write U+03EE.
        AddRouteRows("keypad digits write nothing", "KP_0 KP_1 KP_5 KP_9", none, QString());
        AddRouteRows("keypad digits with Caps Lock", "KP_1", caps, QString());
        // Keys outside the maps do their usual work in the text area.
        AddRouteRows("Backspace deletes", "k k BackSpace", none, Units({0x1BF4}));
        AddRouteRows("Return breaks the line", "k Return k", none, Units({0x1BF4, u'\r', u'\n', 0x1BF4}));
        // The two spaces land before the KA, which shows that the caret really moved.
        AddRouteRows("Left moves the caret", "k Left space", none, Units({u' ', u' ', 0x1BF4}));
        AddRouteRows("other punctuation is typed", "minus equal bracketleft bracketright semicolon apostrophe "
                                                   "backslash slash", none, QStringLiteral("-=[];'\\/"));
        AddRouteRows("other shifted punctuation is typed", "minus equal bracketleft bracketright semicolon "
                                                           "apostrophe backslash slash", shift,
                     QStringLiteral("_+{}:\"|?"));
    }
    void batakModeTyping()
    {
        ShowEmpty(true);
        TypeRow();
        QFETCH(QString, expected);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(expected));
        // Clicking on-screen keys from the keyboard must not take the focus away from the text
        // area.
        QCOMPARE(QApplication::focusWidget(), &Memo().QtView());
    }

    void latinModeTyping_data()
    {
        AddTypingColumns();
        const Modifiers none, shift{true}, caps{false, true}, both{true, true};
        AddRouteRows("k types k", "k", none, QStringLiteral("k"));
        AddRouteRows("letters", "a f q v k u", none, QStringLiteral("afqvku"));
        AddRouteRows("Shift letters", "a k", shift, QStringLiteral("AK"));
        AddRouteRows("Caps Lock letters", "a k", caps, QStringLiteral("AK"));
        // The two cancel each other, so small letters arrive.
        AddRouteRows("Caps Lock Shift letters", "a k", both, QStringLiteral("ak"));
        AddRouteRows("digits and signs", "1 0 comma period grave", none, QStringLiteral("10,.`"));
        AddRouteRows("shifted signs", "1 comma period grave", shift, QStringLiteral("!<>~"));
        AddRouteRows("space types one space", "space", none, QStringLiteral(" "));
        AddRouteRows("keypad digits", "KP_1 KP_9", none, QStringLiteral("19"));
    }
    void latinModeTyping()
    {
        ShowEmpty(false);
        // Connected after ShowEmpty(), so that only the row's own keys are counted.
        const int* spaceClicks = CountClicks(form->spaceButton);
        TypeRow();
        QFETCH(QString, expected);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(expected));
        QCOMPARE(*spaceClicks, 0);
    }

    void spaceClicksTheSpaceKeyOnceAndSwallowsTheSpace()
    {
        ShowEmpty(true);
        const int* spaceClicks = CountClicks(form->spaceButton);
        Type(QStringLiteral("space"), {}, true);
        QCOMPARE(*spaceClicks, 1);
        // Ctrl+space must neither click the key again nor type a space.
        Type(QStringLiteral("space"), {false, false, true}, true);
        QCOMPARE(*spaceClicks, 1);
        // A typed space that slipped through would make three.
        QCOMPARE(CrLf().Text(), QStringLiteral("  "));
    }

    // Another layout gives other characters; the key codes stay the US ones,
    // and a character the filter does not know goes into the text.
    void otherLayoutsAndCharactersBeyondLatin_data()
    {
        QTest::addColumn<int>("evdev");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Russian layout: the K key types el, the A key ef, the comma key be.
        QTest::newRow("Cyrillic on the K key") << 37 << 0x41B << QStringLiteral("\u043B")
                                               << Units({0x1BF4, 0x043B});
        // Code 30 has no row in the lower map, so only the letter arrives, whereas on the K key
        // above the map writes KA as well.
        QTest::newRow("Cyrillic on the A key") << 30 << 0x424 << QStringLiteral("\u0444") << QStringLiteral("\u0444");
        QTest::newRow("Cyrillic on the comma key") << 51 << 0x411 << QStringLiteral("\u0431")
                                                   << QStringLiteral("\u0431");
        // French layout: e acute on the 2 key, below U+0100 but no Latin letter.
        QTest::newRow("e acute on the 2 key") << 3 << int(Qt::Key_Eacute) << QStringLiteral("\u00E9")
                                              << Units({0x0968, 0x00E9});
        QTest::newRow("e acute on the apostrophe key") << 40 << int(Qt::Key_Eacute) << QStringLiteral("\u00E9")
                                                       << QStringLiteral("\u00E9");
        // Latin letters from another place on the keyboard are dropped all the same.
        QTest::newRow("q on the A key") << 30 << int(Qt::Key_Q) << QStringLiteral("q") << QString();
    }
    void otherLayoutsAndCharactersBeyondLatin()
    {
        QFETCH(int, evdev);
        QFETCH(int, qtKey);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        ShowEmpty(true);
        // Built by hand because the US tables do not know these characters. The scan code is
        // always sent: it is what tells the physical place of a key whose character belongs to
        // another layout.
        SendKey({static_cast<Qt::Key>(qtKey), text, static_cast<quint32>(evdev) + 8}, {}, true);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(expected));
    }

    // With a key focused (clicked with the mouse, say) the mapping still
    // writes into the text area, but no character reaches it.
    void keyFocusedInBatakMode_data()
    {
        AddTypingColumns();
        const Modifiers none, shift{true}, caps{false, true};
        AddRouteRows("k", "k", none, Units({0x1BF4}));
        // The same keys write NGA and a comma when the text area has the focus; here the comma has
        // nowhere to go.
        AddRouteRows("Caps Lock comma", "comma", caps, Units({0x1BDD}));
        AddRouteRows("Shift+1", "1", shift, QString());
        AddRouteRows("a", "a", none, QString());
        AddRouteRows("space", "space", none, QStringLiteral("  "));
    }
    void keyFocusedInBatakMode()
    {
        ShowEmpty(true);
        // Has to follow ShowEmpty(), which puts the focus on the text area.
        form->Key("btGa")->setFocus(Qt::MouseFocusReason);
        const int* gaClicks = CountClicks(form->Key("btGa"));
        TypeRow();
        QFETCH(QString, expected);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(expected));
        // A focused Qt button normally takes the space bar as a click; here the space must go to
        // the space key and leave this one alone.
        QCOMPARE(*gaClicks, 0);
        QCOMPARE(QApplication::focusWidget(), form->Key("btGa"));
    }

    void holdingAKeyRepeatsTheClick()
    {
        ShowEmpty(true);
        const PhysicalKey k = *UsPhysicalKey(QStringLiteral("k"), {});
        QWindow* window = form->windowHandle();
        // One first press and two automatic repeats with no release between them, as a key held
        // down sends them.
        for (const bool repeat : {false, true, true}) {
            QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, k.scanCode, 0, 0, k.text, repeat);
            QCoreApplication::sendEvent(window, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, k.key, Qt::NoModifier, k.scanCode, 0, 0, k.text);
        QCoreApplication::sendEvent(window, &release);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(Units({0x1BF4, 0x1BF4, 0x1BF4})));
    }

    // Ctrl combinations are the text area's own, in both modes.
    void ctrlCombinationsReachTheTextArea_data()
    {
        QTest::addColumn<bool>("batakMode");
        QTest::newRow("Batak mode") << true;
        QTest::newRow("Latin mode") << false;
    }
    void ctrlCombinationsReachTheTextArea()
    {
        QFETCH(bool, batakMode);
        ShowEmpty(batakMode);
        const QString text = Units({0x1BC0, 0x1BC2}) + QStringLiteral("\r\n") + Units({0x1BC5});
        Memo().SetText(text);
        const Modifiers ctrl{false, false, true};
        Type(QStringLiteral("a"), ctrl, true);
        // The length is 5, since the line break counts as CR and LF here.
        QCOMPARE(CrLf().SelectionLength(), text.size());
        // Emptied so that older content cannot pass for the copy.
        QGuiApplication::clipboard()->clear();
        Type(QStringLiteral("c"), ctrl, true);
        // The clipboard holds the line break as LF alone, so its text is one unit shorter than the
        // selection.
        QCOMPARE(Spelled(QGuiApplication::clipboard()->text()), Spelled(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
        QGuiApplication::clipboard()->setText(QStringLiteral("k1 "));
        // Ends the selection made by Ctrl+A, so that the paste inserts and does not replace.
        // Position 2 is the end of the first line, just before its CR.
        CrLf().SetCaret(2);
        Type(QStringLiteral("v"), ctrl, true);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(text.left(2) + QStringLiteral("k1 ") + text.mid(2)));
    }

    // Qt's own key simulation goes through the window too (shortcut override
    // first, then the key press), with no scan code and no native state.
    void qtKeySimulationReachesBatakTyping()
    {
        ShowEmpty(true);
        QTest::keyClick(form->windowHandle(), Qt::Key_K, Qt::NoModifier);
        QTest::keyClick(form->windowHandle(), Qt::Key_U, Qt::NoModifier);
        QTest::keyClick(form->windowHandle(), Qt::Key_Comma, Qt::NoModifier);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(Units({0x1C00, u','})));
        QTest::keyClick(form->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        // The two units are the composed character and the comma. Ctrl+A selects them and writes
        // nothing.
        QCOMPARE(CrLf().SelectionLength(), qsizetype(2));
    }

    // ---- the Mode button ------------------------------------------------------

    void modeButtonSwitchesAndFocusesTheText()
    {
        form->ShowDesigned();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(!form->BatakMode());
        QCOMPARE(form->modeButton->text(), QStringLiteral("Mode: A"));
        // The window opens with the focus on AGREE.
        QCOMPARE(QApplication::focusWidget(), form->clearButton);

        form->modeButton->Click();
        QVERIFY(form->BatakMode());
        QCOMPARE(form->modeButton->text(), QStringLiteral("Mode: \u1BC0"));
        QCOMPARE(QApplication::focusWidget(), &Memo().QtView());

        // The text area already has the focus here, and switching back must leave it there.
        form->modeButton->Click();
        QVERIFY(!form->BatakMode());
        QCOMPARE(form->modeButton->text(), QStringLiteral("Mode: A"));
        QCOMPARE(QApplication::focusWidget(), &Memo().QtView());

        // From a key clicked with the mouse, the focus comes back as well.
        form->Key("btGa")->setFocus(Qt::MouseFocusReason);
        form->modeButton->Click();
        QCOMPARE(QApplication::focusWidget(), &Memo().QtView());
    }

    // In Latin mode the space bar belongs to the focused button. Its caption changes to CLEAR, and
    // the empty text shows both that the start-up text is gone and that no space was typed.
    void spaceRightAfterStartPressesAgree()
    {
        form->ShowDesigned();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        Type(QStringLiteral("space"), {}, true);
        QCOMPARE(form->clearButton->text(), QStringLiteral("CLEAR"));
        QCOMPARE(CrLf().Text(), QString());
    }

    // The start-up text stays; KA and then its U go in at the caret.
    void roadOfOneKeyPress()
    {
        form->ShowDesigned();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->modeButton->Click();
        // Set after the mode switch, so that the switch cannot affect the caret the test relies
        // on.
        CrLf().SetCaret(5);
        const QString before = CrLf().Text();
        Type(QStringLiteral("k"), {}, true);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(before.left(5) + QChar(0x1BF4) + before.mid(5)));
        // One unit went in at 5, so the caret stands at 6.
        QCOMPARE(CrLf().SelectionStart(), qsizetype(6));
        Type(QStringLiteral("u"), {}, true);
        // The U replaces the KA with one composed character, so the text does not grow and the
        // caret stays at 6.
        QCOMPARE(Spelled(CrLf().Text()), Spelled(before.left(5) + QChar(0x1C00) + before.mid(5)));
        QCOMPARE(CrLf().SelectionStart(), qsizetype(6));
        QCOMPARE(form->Key("btKa")->text(), QStringLiteral("Ka/\u1BF4"));
    }
};

// Supplies main() with a QApplication. The moc file has to be included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestTyping)
#include "tst_typing.moc"
