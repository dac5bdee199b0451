// Phonetic Batak typing in the window: words typed key by key through the
// window's QWindow under each typing style, the caret and the selection, the
// keys that keep the keys style's meaning, undo, the style menus of the Mode
// button and the text area, and the style remembered in the configuration
// file (XDG_CONFIG_HOME in a temporary folder of the test's own).

#include "core/typing/phonetictyper.h"
#include "model/physicalkeys.h"
#include "qt/settings.h"
#include "qt/textdata.h"
#include "qt/typingstyletext.h"
#include "crlftextarea.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <set>

Q_DECLARE_METATYPE(TypingStyle)

namespace {
constexpr TypingStyle kKeys = TypingStyle::Keys;
constexpr TypingStyle kToba = TypingStyle::PhoneticToba;
constexpr TypingStyle kMandailing = TypingStyle::PhoneticMandailing;
constexpr TypingStyle kKaro = TypingStyle::PhoneticKaro;
constexpr TypingStyle kSimalungun = TypingStyle::PhoneticSimalungun;
constexpr TypingStyle kPakpak = TypingStyle::PhoneticPakpak;

// Key names of tests/model/physicalkeys.h, each with "+shift", "+caps" or
// "+ctrl" as needed: "h o r a s", "b e+shift".
struct NamedKey {
    const PhysicalKey* key = nullptr;
    KeyChord chord;
};

NamedKey Parse(const QString& word)
{
    const QStringList parts = word.split(u'+');
    NamedKey named{FindPhysicalKey(parts.front().toStdString()), {}};
    for (const QString& flag : parts.mid(1)) {
        named.chord.shift |= flag == QLatin1String("shift");
        named.chord.capsLock |= flag == QLatin1String("caps");
        named.chord.ctrl |= flag == QLatin1String("ctrl");
    }
    return named;
}
} // namespace

class TestPhoneticTyping : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<MainWindow> form;

    TextArea& Memo() { return *form->textArea; }
    // The text area's text and positions as the cases are written: CR LF.
    CrLfTextArea CrLf() { return CrLfTextArea(Memo()); }

    QString ConfigFile() const { return config->filePath(QStringLiteral("mirong/mirong.conf")); }

    void PutConfig(const QByteArray& content)
    {
        QVERIFY(QDir().mkpath(config->filePath(QStringLiteral("mirong"))));
        QFile file(ConfigFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    void StoreStyle(TypingStyle style)
    {
        PutConfig("[typing]\nstyle=" + SettingOf(style).toUtf8() + "\n");
    }

    // A window made after the configuration was written, shown and active,
    // its text empty, in Batak mode.
    void OpenInBatakMode()
    {
        form = MakeStartedWindow();
        form->ShowDesigned();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->clearButton->Click();
        form->modeButton->Click();
        QVERIFY(form->BatakMode());
        QCOMPARE(QApplication::focusWidget(), &Memo().QtView());
    }

    void OpenInBatakMode(TypingStyle style)
    {
        StoreStyle(style);
        OpenInBatakMode();
        QCOMPARE(form->CurrentTypingStyle(), style);
    }

    void Type(const QString& keys)
    {
        for (const QString& word : keys.split(u' ', Qt::SkipEmptyParts)) {
            const NamedKey named = Parse(word);
            QVERIFY2(named.key, qPrintable(word));
            SendKey(form->windowHandle(), *named.key, named.chord);
        }
    }

    // Opens the menu of a right click on the widget and, while it shows,
    // hands it to `use`; `use` closes it.
    void WithContextMenu(QWidget& target, const std::function<void(QMenu&)>& use)
    {
        bool used = false;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            used = true;
            use(*menu);
            menu->close();
        });
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target.mapToGlobal(at));
        QApplication::sendEvent(&target, &event);
        QVERIFY(used);
    }

    static QAction* ActionCalled(QMenu& menu, const QString& text)
    {
        for (QAction* action : menu.actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // The style radio items of a menu, as "caption:checked" texts.
    static QStringList StyleItems(QMenu& menu)
    {
        QStringList items;
        for (const TypingStyleRow& row : kTypingStyles) {
            const QAction* action = ActionCalled(menu, MenuTextOf(row.style));
            items << (action ? QStringLiteral("%1:%2").arg(action->text()).arg(action->isCheckable() && action->isChecked())
                             : QStringLiteral("missing ") + MenuTextOf(row.style));
        }
        return items;
    }

    static QStringList ExpectedStyleItems(TypingStyle checked)
    {
        QStringList items;
        for (const TypingStyleRow& row : kTypingStyles)
            items << QStringLiteral("%1:%2").arg(MenuTextOf(row.style)).arg(row.style == checked);
        return items;
    }

    QString Description(QWidget* widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    }

private slots:
    void initTestCase()
    {
        config = std::make_unique<QTemporaryDir>();
        QVERIFY(config->isValid());
        qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
    }

    void init() { QFile::remove(ConfigFile()); }
    void cleanup() { form.reset(); }

    // ---- typing -----------------------------------------------------------

    void typedKeyByKey_data()
    {
        QTest::addColumn<TypingStyle>("style");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Toba horas") << kToba << "h o r a s" << Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2});
        QTest::newRow("Toba tangan") << kToba << "t a n g a n" << Units({0x1BD6, 0x1BDD, 0x1BC9, 0x1BF2});
        QTest::newRow("Toba buku") << kToba << "b u k u" << Units({0x1BC5, 0x1BEE, 0x1BC2, 0x1BEE});
        QTest::newRow("Toba ba") << kToba << "b a" << Units({0x1BC5});
        QTest::newRow("Mandailing horas") << kMandailing << "h o r a s"
                                          << Units({0x1BC4, 0x1BEC, 0x1BD2, 0x1BDA, 0x1BF2});
        // The window hands the rules all four code units before g: MANDAILING
        // HA, tompi, NA, pangolat.
        QTest::newRow("Mandailing kang") << kMandailing << "k a n g" << Units({0x1BC4, 0x1BE6, 0x1BF0});
        QTest::newRow("Toba aek") << kToba << "a e k" << Units({0x1BC0, 0x1BC0, 0x1BE9, 0x1BC2, 0x1BF2});
        QTest::newRow("Karo pedah") << kKaro << "p e d a h" << Units({0x1BC7, 0x1BE7, 0x1BD1, 0x1BF1});
        QTest::newRow("Karo kam") << kKaro << "k a m" << Units({0x1BC2, 0x1BD4, 0x1BF3});
        QTest::newRow("Simalungun podah") << kSimalungun << "p o d a h" << Units({0x1BC8, 0x1BEC, 0x1BD1, 0x1BF1});
        QTest::newRow("Pakpak pedah") << kPakpak << "p e d a h" << Units({0x1BC7, 0x1BE8, 0x1BD1, 0x1BF1});
        QTest::newRow("Mandailing sampe with Caps Lock") << kMandailing << "s+caps a+caps m+caps p+caps e+caps"
                                                         << Units({0x1BDA, 0x1BD4, 0x1BF2, 0x1BC7, 0x1BE9});
        QTest::newRow("Karo pedah with Shift") << kKaro << "p+shift e+shift d+shift a+shift h+shift"
                                               << Units({0x1BC7, 0x1BE7, 0x1BD1, 0x1BF1});
        QTest::newRow("Mandailing tangan") << kMandailing << "t a n g a n" << Units({0x1BD6, 0x1BDD, 0x1BCA, 0x1BF2});
        QTest::newRow("Mandailing buku") << kMandailing << "b u k u"
                                         << Units({0x1BC5, 0x1BEE, 0x1BC4, 0x1BE6, 0x1BEE});
        QTest::newRow("Mandailing ba") << kMandailing << "b a" << Units({0x1BC5});
        // The keys style clicks a key per letter: no pangolat, and a writes nothing.
        QTest::newRow("keys horas") << kKeys << "h o r a s" << Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8});
        // Case means nothing but for E, however it comes about.
        QTest::newRow("Toba with Shift") << kToba << "h+shift o+shift r+shift a+shift s+shift"
                                         << Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2});
        QTest::newRow("Toba with Caps Lock") << kToba << "h+caps o+caps r+caps a+caps s+caps"
                                             << Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2});
        QTest::newRow("Toba e, Shift+E and Caps Lock e are EE")
            << kToba << "b e b e+shift b e+caps b e+caps+shift"
            << Units({0x1BC5, 0x1BE9, 0x1BC5, 0x1BE9, 0x1BC5, 0x1BE9, 0x1BC5, 0x1BE9});
        QTest::newRow("Toba x is E") << kToba << "b x b x+shift" << Units({0x1BC5, 0x1BE7, 0x1BC5, 0x1BE7});
        QTest::newRow("Mandailing e is EE, x is E") << kMandailing << "b e b x" << Units({0x1BC5, 0x1BE9, 0x1BC5, 0x1BE7});
        QTest::newRow("Karo e is E, x is EE") << kKaro << "p e p x" << Units({0x1BC7, 0x1BE7, 0x1BC7, 0x1BE9});
        QTest::newRow("Toba z writes nothing") << kToba << "z" << QString();
        // A backslash writes the next character itself, once.
        QTest::newRow("backslash letter") << kToba << "backslash x b" << Units({u'x', 0x1BC5, 0x1BF2});
        QTest::newRow("backslash sign") << kToba << "backslash minus backslash 1" << QStringLiteral("-1");
        QTest::newRow("backslash backslash") << kMandailing << "backslash backslash" << QStringLiteral("\\");
        QTest::newRow("backslash then Return breaks the line") << kToba << "backslash return b"
                                                             << Units({u'\r', u'\n', 0x1BC5, 0x1BF2});
        // Keys the engine does not take behave as in the keys style.
        QTest::newRow("Toba digits") << kToba << "1 2 0" << Units({0x03EE, 0x0968, 0x03C2});
        QTest::newRow("Mandailing digits") << kMandailing << "1 2 0" << Units({0x03EE, 0x0968, 0x03C2});
        // A space between the words spelled, one per press, as in any text.
        QTest::newRow("Toba space is one space") << kToba << "b a space b" << Units({0x1BC5, u' ', 0x1BC5, 0x1BF2});
        QTest::newRow("Toba space over a word's end") << kToba << "b space space a"
                                                      << Units({0x1BC5, 0x1BF2, u' ', u' ', 0x1BC0});
        QTest::newRow("Toba Shift digits") << kToba << "1+shift comma+shift" << Units({u'!', 0x1BDD});
        QTest::newRow("Toba punctuation") << kToba << "b minus period" << Units({0x1BC5, 0x1BF2, u'-', u'.'});
        QTest::newRow("Toba Return") << kToba << "b return a" << Units({0x1BC5, 0x1BF2, u'\r', u'\n', 0x1BC0});
        QTest::newRow("Toba Ctrl+k writes nothing") << kToba << "k+ctrl" << QString();
        // Backspace takes one code unit: inside a syllable it takes the sign
        // last written, and typing goes on from what is left.
        QTest::newRow("Backspace takes the vowel sign") << kToba << "h o backspace" << Units({0x1BC2});
        QTest::newRow("Backspace takes the pangolat") << kToba << "b backspace" << Units({0x1BC5});
        QTest::newRow("Backspace, then a vowel") << kToba << "h o backspace a" << Units({0x1BC2, 0x1BC0});
        QTest::newRow("Backspace inside ng") << kToba << "t a n g backspace a"
                                            << Units({0x1BD6, 0x1BC0});
    }
    void typedKeyByKey()
    {
        QFETCH(TypingStyle, style);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        OpenInBatakMode(style);
        Type(keys);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(expected));
        QCOMPARE(CrLf().SelectionStart(), expected.size());
        QCOMPARE(QApplication::focusWidget(), &Memo().QtView());
    }

    // The word goes in at the caret, and the text after it stays.
    void caretInTheMiddleOfAWord()
    {
        OpenInBatakMode(kToba);
        const QString before = Units({0x1BC2, 0x1BEC});
        const QString after = Units({0x1BD8, 0x1BF2});
        Memo().SetText(before + after);
        CrLf().SetCaret(2);
        Type(QStringLiteral("r a"));
        QCOMPARE(Spelled(CrLf().Text()), Spelled(before + QChar(0x1BD2) + after));
        QCOMPARE(CrLf().SelectionStart(), qsizetype(3));
        // After a line break the rules see no syllable before the caret.
        Memo().SetText(Units({0x1BC9, 0x1BF2, u'\r', u'\n'}));
        CrLf().SetCaret(4);
        Type(QStringLiteral("g"));
        QCOMPARE(Spelled(CrLf().Text()), Spelled(Units({0x1BC9, 0x1BF2, u'\r', u'\n', 0x1BCE, 0x1BF2})));
    }

    // A syllable the composing font composed reads as the standard code units
    // it stands for, and the rules write it so.
    void afterAComposedSyllable()
    {
        OpenInBatakMode(kToba);
        form->Key("btBa")->Click();
        form->Key("btPU")->Click();
        QCOMPARE(Spelled(CrLf().Text()), Spelled(Units({0x1C13})));
        Memo().SetFocus();
        Type(QStringLiteral("n g"));
        QCOMPARE(Spelled(CrLf().Text()), Spelled(Units({0x1BC5, 0x1BEE, 0x1BF0})));
        QCOMPARE(CrLf().SelectionStart(), qsizetype(3));
    }

    // Delete after a backslash keeps its meaning, as Enter and Backspace do.
    void backslashThenDelete()
    {
        OpenInBatakMode(kToba);
        Memo().SetText(QStringLiteral("abc"));
        CrLf().SetCaret(1);
        Type(QStringLiteral("backslash"));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, 119, 0, 0, QStringLiteral("\x7F"));
        QCoreApplication::sendEvent(form->windowHandle(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, 119, 0, 0, QStringLiteral("\x7F"));
        QCoreApplication::sendEvent(form->windowHandle(), &release);
        QCOMPARE(CrLf().Text(), QStringLiteral("ac"));
        // The backslash is gone with it: the next letter is Batak.
        Type(QStringLiteral("b"));
        QCOMPARE(Spelled(CrLf().Text()), Spelled(Units({u'a', 0x1BC5, 0x1BF2, u'c'})));
    }

    // Only the last few code units before the caret count, however long the text.
    void longTextBeforeTheCaret()
    {
        OpenInBatakMode(kToba);
        const QString longText = QString(20000, QChar(0x1BC0)) + QStringLiteral("\r\n") + Units({0x1BC9, 0x1BF2});
        Memo().SetText(longText);
        CrLf().SetCaret(longText.size());
        Type(QStringLiteral("g"));
        QCOMPARE(Spelled(CrLf().Text().right(3)), Spelled(Units({u'\n', 0x1BDD, 0x1BF2})));
        QCOMPARE(CrLf().Text().size(), longText.size());
    }

    void selectionIsReplaced_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        const QString haPangolat = Units({0x1BC2, 0x1BF2});
        QTest::newRow("vowel replaces the pangolat before the selection")
            << haPangolat + "xyz" << 2 << 5 << "o" << Units({0x1BC2, 0x1BEC});
        QTest::newRow("selected backwards") << haPangolat + "xyz" << 5 << 2 << "o" << Units({0x1BC2, 0x1BEC});
        QTest::newRow("consonant in place of all") << QStringLiteral("abc") << 0 << 3 << "b"
                                                   << Units({0x1BC5, 0x1BF2});
        QTest::newRow("in the middle") << QStringLiteral("abc") << 1 << 2 << "b a" << Units({u'a', 0x1BC5, u'c'});
        // A key that writes nothing leaves the selection as it is.
        QTest::newRow("z writes nothing") << QStringLiteral("abc") << 0 << 3 << "z" << QStringLiteral("abc");
        QTest::newRow("backslash then a letter") << QStringLiteral("abc") << 0 << 3 << "backslash q"
                                                 << QStringLiteral("q");
    }
    void selectionIsReplaced()
    {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        OpenInBatakMode(kToba);
        Memo().SetText(text);
        QTextCursor cursor(Memo().QtView().document());
        cursor.setPosition(anchor);
        cursor.setPosition(caret, QTextCursor::KeepAnchor);
        Memo().QtView().setTextCursor(cursor);
        Type(keys);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(expected));
    }

    // A pending backslash holds only while the caret stays and the style and
    // the mode do not change.
    void backslashIsForgotten_data()
    {
        QTest::addColumn<QString>("between");
        QTest::newRow("caret moved") << "caret";
        QTest::newRow("mode switched twice") << "mode";
        QTest::newRow("style chosen again") << "style";
        QTest::newRow("Left arrow") << "left";
    }
    void backslashIsForgotten()
    {
        QFETCH(QString, between);
        OpenInBatakMode(kToba);
        Memo().SetText(QStringLiteral("ab"));
        CrLf().SetCaret(2);
        Type(QStringLiteral("backslash"));
        if (between == QLatin1String("caret")) {
            CrLf().SetCaret(1);
        } else if (between == QLatin1String("mode")) {
            form->modeButton->Click();
            form->modeButton->Click();
        } else if (between == QLatin1String("style")) {
            form->TypingStyleClick(kToba);
        } else {
            QTest::keyClick(form->windowHandle(), Qt::Key_Left);
        }
        Type(QStringLiteral("z"));
        QCOMPARE(CrLf().Text(), QStringLiteral("ab"));
    }

    // Shift pressed on its own before the escaped key keeps the backslash.
    void backslashThenShiftedSign()
    {
        OpenInBatakMode(kToba);
        Type(QStringLiteral("backslash"));
        QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 50, 0, 0x1);
        QCoreApplication::sendEvent(form->windowHandle(), &shift);
        Type(QStringLiteral("1+shift b"));
        QCOMPARE(Spelled(CrLf().Text()), Spelled(Units({u'!', 0x1BC5, 0x1BF2})));
    }

    void ctrlASelectsAll_data()
    {
        QTest::addColumn<TypingStyle>("style");
        QTest::newRow("Toba") << kToba;
        QTest::newRow("Mandailing") << kMandailing;
    }
    void ctrlASelectsAll()
    {
        QFETCH(TypingStyle, style);
        OpenInBatakMode(style);
        Type(QStringLiteral("b a"));
        const QString text = CrLf().Text();
        Type(QStringLiteral("a+ctrl"));
        QCOMPARE(CrLf().Text(), text);
        QCOMPARE(CrLf().SelectionStart(), qsizetype(0));
        QCOMPARE(CrLf().SelectionLength(), text.size());
        // Qt's own key simulation takes the same road.
        CrLf().SetCaret(text.size());
        QTest::keyClick(form->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(CrLf().SelectionLength(), text.size());
    }

    // Each key press is one edit, and a word typed at the caret runs into one
    // step as typing does: undo steps back to what some earlier key press
    // left, never to the middle of one (a removed pangolat without the vowel
    // sign in its place, say).
    void undoNeverLeavesHalfAnEdit()
    {
        OpenInBatakMode(kToba);
        Memo().ClearUndo();
        const QString keys = QStringLiteral("h o r a s");
        std::set<QString> afterEachKey = {QString()};
        PhoneticTyper typer;
        QString plain;
        for (const QString& key : keys.split(u' ')) {
            plain = ToQString(AppliedTo(ViewOf(plain), *typer.Type(kToba, ViewOf(plain), key.front().unicode())));
            afterEachKey.insert(plain);
        }
        Type(keys);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(plain));
        for (int undo = 0; undo < 7 && Memo().CanUndo(); ++undo) {
            Type(QStringLiteral("z+ctrl"));
            QVERIFY2(afterEachKey.count(CrLf().Text()), qPrintable(Spelled(CrLf().Text())));
        }
        QCOMPARE(CrLf().Text(), QString());
        QVERIFY(Memo().CanRedo());
    }

    // ---- choosing the style ---------------------------------------------------

    void modeButtonRightClickMenu()
    {
        OpenInBatakMode(kKeys);
        WithContextMenu(*form->modeButton, [&](QMenu& menu) {
            QCOMPARE(StyleItems(menu), ExpectedStyleItems(kKeys));
            ActionCalled(menu, QStringLiteral("Phonetic: Toba"))->trigger();
        });
        QCOMPARE(form->CurrentTypingStyle(), kToba);
        // The mode stays; the caption, the tooltip and the description name the style.
        QVERIFY(form->BatakMode());
        QCOMPARE(form->modeButton->text(), QStringLiteral("Mode: \u1BC0\nToba"));
        QVERIFY2(form->modeButton->toolTip().endsWith(QStringLiteral("Phonetic: Toba")),
                 qPrintable(form->modeButton->toolTip()));
        QCOMPARE(Description(form->modeButton), form->modeButton->toolTip());
        QCOMPARE(ReadTypingStyleSetting(), QStringLiteral("phonetic-toba"));
        Memo().SetFocus();
        Type(QStringLiteral("h o r a s"));
        QCOMPARE(Spelled(CrLf().Text()), Spelled(Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2})));

        WithContextMenu(*form->modeButton, [&](QMenu& menu) {
            QCOMPARE(StyleItems(menu), ExpectedStyleItems(kToba));
            ActionCalled(menu, QStringLiteral("Keys as on the keyboard"))->trigger();
        });
        QCOMPARE(form->CurrentTypingStyle(), kKeys);
        QCOMPARE(form->modeButton->text(), QStringLiteral("Mode: \u1BC0"));
        QVERIFY(form->modeButton->toolTip().endsWith(QStringLiteral("Keys as on the keyboard")));
        QCOMPARE(ReadTypingStyleSetting(), QStringLiteral("keys"));

        // The left click still only switches the mode.
        form->modeButton->Click();
        QVERIFY(!form->BatakMode());
        QCOMPARE(form->modeButton->text(), QStringLiteral("Mode: A"));
        QCOMPARE(form->CurrentTypingStyle(), kKeys);
    }

    // Under each phonetic style the Mode button names the variety below the
    // mode, and the caption stays within the button's designed size.
    void modeButtonNamesTheVariety()
    {
        OpenInBatakMode(kKeys);
        QCOMPARE(form->modeButton->text(), QStringLiteral("Mode: \u1BC0"));
        const QSize designed = form->modeButton->size();
        const QFont oneLine = form->modeButton->font();
        for (const TypingStyleRow& row : kTypingStyles) {
            form->TypingStyleClick(row.style);
            const QString expected = row.variety.empty() ? QStringLiteral("Mode: \u1BC0")
                                                         : QStringLiteral("Mode: \u1BC0\n") + ToQString(row.variety);
            QCOMPARE(form->modeButton->text(), expected);
            QCOMPARE(form->modeButton->size(), designed);
            const QString overflow = ModeCaptionOverflow(*form);
            QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
        }
        // Back to one line: the designed font again; Latin mode as designed.
        form->TypingStyleClick(kKeys);
        QCOMPARE(form->modeButton->font(), oneLine);
        form->TypingStyleClick(kToba);
        form->modeButton->Click();
        QCOMPARE(form->modeButton->text(), QStringLiteral("Mode: A"));
        QCOMPARE(form->modeButton->font(), oneLine);
    }

    void textAreaContextSubmenu()
    {
        OpenInBatakMode(kToba);
        WithContextMenu(*Memo().QtView().viewport(), [&](QMenu& menu) {
            QAction* submenu = ActionCalled(menu, QStringLiteral("Batak typing"));
            QVERIFY(submenu && submenu->menu());
            QCOMPARE(StyleItems(*submenu->menu()), ExpectedStyleItems(kToba));
            ActionCalled(*submenu->menu(), QStringLiteral("Phonetic: Mandailing"))->trigger();
        });
        QCOMPARE(form->CurrentTypingStyle(), kMandailing);
        QCOMPARE(ReadTypingStyleSetting(), QStringLiteral("phonetic-mandailing"));
        QVERIFY(form->modeButton->toolTip().endsWith(QStringLiteral("Phonetic: Mandailing")));
        Memo().SetFocus();
        Type(QStringLiteral("s a"));
        QCOMPARE(Spelled(CrLf().Text()), Spelled(Units({0x1BDA})));
    }

    // In Latin mode every style types Latin letters.
    void latinModeIgnoresTheStyle()
    {
        OpenInBatakMode(kToba);
        form->modeButton->Click();
        Type(QStringLiteral("h o r a s backslash"));
        QCOMPARE(CrLf().Text(), QStringLiteral("horas\\"));
    }

    // ---- the remembered style ---------------------------------------------------

    void styleReadAtCreation_data()
    {
        QTest::addColumn<QByteArray>("file"); // "-": no file; "dir": a folder in its place
        QTest::addColumn<TypingStyle>("style");
        QTest::addColumn<QString>("horas");
        const QString keys = Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8});
        const QString toba = keys + QChar(0x1BF2);
        const QString mandailing = Units({0x1BC4, 0x1BEC, 0x1BD2, 0x1BDA, 0x1BF2});
        const QString karo = Units({0x1BC0, 0x1BED, 0x1BD2, 0x1BD8, 0x1BF3});
        const QString simalungun = Units({0x1BC3, 0x1BEC, 0x1BD3, 0x1BD9, 0x1BF3});
        const QString pakpak = Units({0x1BC0, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2});
        QTest::newRow("missing") << QByteArray("-") << kKeys << keys;
        QTest::newRow("folder in place of the file") << QByteArray("dir") << kKeys << keys;
        QTest::newRow("keys") << QByteArray("[typing]\nstyle=keys\n") << kKeys << keys;
        QTest::newRow("Toba") << QByteArray("[typing]\nstyle=phonetic-toba\n") << kToba << toba;
        QTest::newRow("Mandailing") << QByteArray("[typing]\nstyle=phonetic-mandailing\n") << kMandailing
                                    << mandailing;
        QTest::newRow("Karo") << QByteArray("[typing]\nstyle=phonetic-karo\n") << kKaro << karo;
        QTest::newRow("Simalungun") << QByteArray("[typing]\nstyle=phonetic-simalungun\n") << kSimalungun
                                    << simalungun;
        QTest::newRow("Pakpak") << QByteArray("[typing]\nstyle=phonetic-pakpak\n") << kPakpak << pakpak;
        QTest::newRow("unknown") << QByteArray("[typing]\nstyle=phonetic-angkola\n") << kKeys << keys;
        QTest::newRow("other case") << QByteArray("[typing]\nstyle=Phonetic-Toba\n") << kKeys << keys;
        QTest::newRow("empty") << QByteArray("[typing]\nstyle=\n") << kKeys << keys;
        QTest::newRow("a list") << QByteArray("[typing]\nstyle=phonetic-toba, keys\n") << kKeys << keys;
        QTest::newRow("broken") << QByteArray("\xff\xfe[typ\x00ing\nstyle=\x01\x02=\n[[[") << kKeys << keys;
        QTest::newRow("other keys only") << QByteArray("[window]\nwidth=3\n") << kKeys << keys;
    }
    void styleReadAtCreation()
    {
        QFETCH(QByteArray, file);
        QFETCH(TypingStyle, style);
        QFETCH(QString, horas);
        if (file == "dir")
            QVERIFY(QDir().mkpath(ConfigFile()));
        else if (file != "-")
            PutConfig(file);
        OpenInBatakMode();
        QCOMPARE(form->CurrentTypingStyle(), style);
        QVERIFY(form->modeButton->toolTip().endsWith(MenuTextOf(style)));
        // A screen reader hears the mode and the style: "Batak typing on, Phonetic: Toba".
        QCOMPARE(QAccessible::queryAccessibleInterface(form->modeButton)->text(QAccessible::Name),
                 QStringLiteral("Batak typing on, ") + MenuTextOf(style));
        Type(QStringLiteral("h o r a s"));
        QCOMPARE(Spelled(CrLf().Text()), Spelled(horas));
        if (file == "dir")
            QVERIFY(QDir().rmdir(ConfigFile()));
    }

    void choiceSurvivesARestart_data()
    {
        QTest::addColumn<TypingStyle>("chosen");
        for (const TypingStyleRow& row : kTypingStyles)
            QTest::newRow(qPrintable(SettingOf(row.style))) << row.style;
    }
    void choiceSurvivesARestart()
    {
        QFETCH(TypingStyle, chosen);
        const TypingStyle other = chosen == kToba ? kMandailing : kToba;
        StoreStyle(other);
        OpenInBatakMode();
        QCOMPARE(form->CurrentTypingStyle(), other);
        form->TypingStyleClick(chosen);
        form.reset();

        form = MakeStartedWindow();
        QCOMPARE(form->CurrentTypingStyle(), chosen);
        QVERIFY(form->modeButton->toolTip().endsWith(MenuTextOf(chosen)));
    }

    // A file that cannot be written keeps the choice for this run only.
    void unwritableFileStillChooses()
    {
        QVERIFY(QDir().mkpath(ConfigFile()));
        OpenInBatakMode();
        form->TypingStyleClick(kMandailing);
        QCOMPARE(form->CurrentTypingStyle(), kMandailing);
        Type(QStringLiteral("s"));
        QCOMPARE(Spelled(CrLf().Text()), Spelled(Units({0x1BDA, 0x1BF2})));
        form.reset();
        form = MakeStartedWindow();
        QCOMPARE(form->CurrentTypingStyle(), kKeys);
        QVERIFY(QDir().rmdir(ConfigFile()));
    }
};

QTEST_MAIN(TestPhoneticTyping)
#include "tst_phonetictyping.moc"
