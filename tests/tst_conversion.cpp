// Standard Unicode out of the window: the text area's context menu copies
// the selection or the whole text in standard Unicode without touching either
// and tells only when something had no standard form; the two conversions
// change the whole text as one undoable step and keep the caret at its
// character; Klip!, copy, cut, a drag and the file commands give out standard
// Unicode too, or, with the check box in the context menu (the setting [copy]
// form=composed), the code units exactly.

#include "core/texts/messages.h"
#include "qt/filedialogs.h"
#include "qt/settings.h"
#include "qt/standardunicode.h"
#include "qt/textfile.h"
#include "crlftextarea.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {
// Drives a started MainWindow through its context menu, buttons and key clicks, then checks the
// text area, the clipboard, the recorded messages and the undo history. A case sets the text and
// selection, fires one command and compares code units, so the helpers that open the menu carry
// much of the control flow. Positions count CR LF as two units, while clipboard text has a bare
// LF. The cases share the window, the message list and one settings file; init() resets all three,
// so the cases do not depend on their order.
const QString kCopyAsStandard = QStringLiteral("Copy as standard Unicode");
const QString kToStandard = QStringLiteral("Convert to standard Unicode");
const QString kToComposed = QStringLiteral("Convert to composed form");
const QString kFixOrder = QStringLiteral("Fix the order of Batak signs");
// KlipComposedChecked() compares this with the raw action text without removing '&', so the menu
// caption must carry no mnemonic.
const QString kKlipComposed = QStringLiteral("Copies and files keep the composing font's own form");
} // namespace

class TestConversion : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form;
    // Filled by the recorder that init() installs after the window has started, so messages shown
    // during start-up are not counted.
    QStringList messages;
    QTemporaryDir config; // XDG_CONFIG_HOME: the Klip! setting is the test's own

    // Looks the text area up through form at each call, so it stays right after a case replaces
    // the window.
    TextArea& Memo() const { return *form->textArea; }
    // The text area's text and positions as the cases are written: CR LF.
    CrLfTextArea CrLf() const { return CrLfTextArea(Memo()); }

    // Opens the text area's context menu as the menu key would and clicks
    // the entry of that caption; false if the menu has none.
    bool ClickContextEntry(const QString& caption)
    {
        bool found = false;
        // Queued before the event is sent, because sendEvent does not come back until the menu has
        // closed; the lambda has to run inside that wait. It captures locals by reference, so it
        // must also finish before this method returns.
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                // remove() changes the string in place, hence the copy. A disabled entry counts as
                // missing, so a true result also shows that the entry could be chosen.
                if (QString(action->text()).remove(u'&') == caption && action->isEnabled()) {
                    found = true;
                    // The popup is closed before the action runs, so the command and any message
                    // it shows do not work underneath an open menu.
                    menu->close();
                    action->trigger();
                    return;
                }
            }
            // Without a match the menu still has to close, or the waiting sendEvent would not
            // return and the test would hang.
            menu->close();
        });
        TextAreaEditor& editor = Memo().QtView();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), editor.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&editor, &event);
        return found;
    }

    // The order matters: the history is cleared after SetText, so later checks of the undo state
    // see only the step under test, and the selection comes last because its positions refer to
    // the new text. A length of 0 sets just the caret.
    void SetTextAndSelection(const QString& text, int start, int length)
    {
        Memo().SetText(text);
        Memo().ClearUndo();
        CrLf().Select(start, length);
    }

    // The check box's state as the context menu shows it; false if missing.
    bool KlipComposedChecked()
    {
        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Inside the lambda QVERIFY leaves only the lambda: the test is marked as failed, but
            // the calling method goes on with checked still false.
            QVERIFY(menu);
            for (QAction* action : menu->actions()) {
                if (action->text() == kKlipComposed) {
                    QVERIFY(action->isCheckable());
                    // An action in an exclusive group could not be unchecked by a second click, so
                    // the check box has to stand outside any group.
                    QVERIFY(!action->actionGroup());
                    checked = action->isChecked();
                }
            }
            menu->close();
        });
        TextAreaEditor& editor = Memo().QtView();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), editor.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&editor, &event);
        return checked;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        // Set before init() builds the first window, so settings are looked up in the temporary
        // folder from the start.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    void init()
    {
        // Removed before the window is made; otherwise a check box turned on by one case would
        // still be on in the next.
        QFile::remove(SettingsFilePath());
        form = MakeStartedWindow();
        messages.clear();
        RecordMessages([this](const QString& text) { messages << text; });
        // A marker: a case that must leave the clipboard alone compares with this text afterwards.
        QGuiApplication::clipboard()->setText(QStringLiteral("left from before"));
    }
    void cleanup()
    {
        // The recorder captures this and writes to messages, so it is taken out before the window
        // goes.
        RecordMessages({});
        form.reset();
    }

    void theEntriesStandTogetherInTheContextMenu()
    {
        QStringList captions;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* action : menu->actions())
                captions << QString(action->text()).remove(u'&');
            menu->close();
        });
        TextAreaEditor& editor = Memo().QtView();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), editor.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&editor, &event);
        // File commands may come before them and the typing styles after.
        const qsizetype first = captions.indexOf(kCopyAsStandard);
        // indexOf gives -1 when the caption is missing; the check stops here, before first is used
        // as an offset, and prints the whole menu.
        QVERIFY2(first >= 0, qPrintable(captions.join(u'|')));
        QCOMPARE(captions.mid(first, 5),
                 (QStringList{kCopyAsStandard, kToStandard, kToComposed, kFixOrder, kKlipComposed}));
        // Qt's own entries, Undo first, come below.
        const auto undo = std::find_if(captions.cbegin(), captions.cend(),
                                       [](const QString& caption) { return caption.startsWith(u"Undo"); });
        QVERIFY(undo != captions.cend());
        // first + 4 is the index of the last of the five entries. With first at 6 they fill 6 to
        // 10, so Undo has to be at 11 or later.
        QVERIFY(undo - captions.cbegin() > first + 4);
    }

    // selStart, selLength and expectedCaret are positions in CR LF text. The expected caret
    // follows from the converted length of what stands before it: one composed syllable is one
    // unit, its standard form two.
    void convertWholeText_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCaret");

        const QString crlf = QStringLiteral("\r\n");
        QTest::newRow("BU to standard, caret after it")
            << kToStandard << Units({0x1C13}) << 1 << 0 << Units({0x1BC5, 0x1BEE}) << 2;
        QTest::newRow("KA and KA+U to standard as HA's code point")
            << kToStandard << Units({0x1BF4, 0x1C00}) << 1 << 0 << Units({0x1BC2, 0x1BC2, 0x1BEE}) << 1;
        // Caret 4 has 0x1C13, CR, LF and 0x1C15 before it. Both syllables grow to two units, so
        // the new position is 2 + 2 + 2 = 6.
        QTest::newRow("to standard over lines, caret on the second line")
            << kToStandard << Units({0x1C13}) + crlf + Units({0x1C15, 0x1BC0}) << 4 << 0
            << Units({0x1BC5, 0x1BEE}) + crlf + Units({0x1BD4, 0x1BEE, 0x1BC0}) << 6;
        // 0x1BF7 has no standard form and stays one unit, while 0x1C0E becomes two, so the caret
        // moves from 2 to 3.
        QTest::newRow("to standard, no standard form kept")
            << kToStandard << Units({0x1BF7, 0x1C0E}) << 2 << 0 << Units({0x1BF7, 0x1BF8, 0x1BEE}) << 3;
        // The selection starts after one syllable, which becomes two units, so the caret lands at
        // 2. All three syllables are converted, the unselected one included.
        QTest::newRow("to standard, a selection leaves the caret at its start")
            << kToStandard << Units({0x1C13, 0x1C13, 0x1C13}) << 1 << 2
            << Units({0x1BC5, 0x1BEE, 0x1BC5, 0x1BEE, 0x1BC5, 0x1BEE}) << 2;
        QTest::newRow("BA U to composed, caret after it")
            << kToComposed << Units({0x1BC5, 0x1BEE, u'x'}) << 2 << 0 << Units({0x1C13, u'x'}) << 1;
        // The caret's old place disappears when the two units merge into one. It goes to 1, behind
        // the syllable, and not back to 0.
        QTest::newRow("to composed, caret between consonant and U lands after the syllable")
            << kToComposed << Units({0x1BC5, 0x1BEE}) << 1 << 0 << Units({0x1C13}) << 1;
        // Both syllables shrink from two units to one and the line break keeps its two, so the end
        // moves from 6 to 1 + 2 + 1 = 4.
        QTest::newRow("to composed over lines, caret at the end")
            << kToComposed << Units({0x1BD4, 0x1BEE}) + crlf + Units({0x1BC2, 0x1BEE}) << 6 << 0
            << Units({0x1C15}) + crlf + Units({0x1C1D}) << 4;
        // 0x1BCD with 0x1BEE has no composed syllable and keeps both units; only the second pair
        // merges, which takes the caret from 4 to 3.
        QTest::newRow("to composed, consonants without a syllable keep their U")
            << kToComposed << Units({0x1BCD, 0x1BEE, 0x1BC5, 0x1BEE}) << 4 << 0
            << Units({0x1BCD, 0x1BEE, 0x1C13}) << 3;
        QTest::newRow("Latin text stays, caret too")
            << kToStandard << QStringLiteral("abc") + crlf + QStringLiteral("de") << 3 << 0
            << QStringLiteral("abc") + crlf + QStringLiteral("de") << 3;
        QTest::newRow("empty text stays empty") << kToComposed << QString() << 0 << 0 << QString() << 0;
        // U+FEFF at the start is text here, not a byte order mark.
        QTest::newRow("a leading U+FEFF stays, to standard")
            << kToStandard << Units({0xFEFF, 0x1C13}) << 2 << 0 << Units({0xFEFF, 0x1BC5, 0x1BEE}) << 3;
        QTest::newRow("a leading U+FEFF stays, to composed")
            << kToComposed << Units({0xFEFF, 0x1BC5, 0x1BEE}) << 3 << 0 << Units({0xFEFF, 0x1C13}) << 2;
    }
    void convertWholeText()
    {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, expected);
        QFETCH(int, expectedCaret);

        SetTextAndSelection(text, selStart, selLength);
        QVERIFY(ClickContextEntry(entry));
        QCOMPARE(Spelled(CrLf().Text()), Spelled(expected));
        QCOMPARE(CrLf().SelectionStart(), qsizetype(expectedCaret));
        QCOMPARE(CrLf().SelectionLength(), qsizetype(0));
        // Converting tells nothing, even in the row with a letter that has no standard form; only
        // copying does.
        QVERIFY(messages.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("left from before"));
    }

    void oneUndoTakesTheConversionBack_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::newRow("to standard") << kToStandard << Units({0x1C13, u'\r', u'\n', 0x1BF4});
        QTest::newRow("to composed") << kToComposed << Units({0x1BC5, 0x1BEE, u'\r', u'\n', 0x1BD4, 0x1BEE});
    }
    void oneUndoTakesTheConversionBack()
    {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        // A fresh history: the conversion is its only step.
        Memo().SetText(text);
        Memo().ClearUndo();
        TextAreaEditor& editor = Memo().QtView();
        // Makes sure the history is empty beforehand, so that what undo finds later can only come
        // from the conversion.
        QVERIFY(!editor.document()->isUndoAvailable());
        QVERIFY(ClickContextEntry(entry));
        // Without a real change the undo comparison below would pass without proving anything.
        QVERIFY(CrLf().Text() != text);
        const QString converted = CrLf().Text();
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(text));
        QVERIFY2(!editor.document()->isUndoAvailable(), "the conversion was one step");
        Memo().Redo();
        QCOMPARE(Spelled(CrLf().Text()), Spelled(converted));
    }

    // The entry is still enabled and runs, but an undo step that changes nothing would cost the
    // user an undo with no visible effect.
    void aTextAlreadyInTheFormLeavesNoStep()
    {
        Memo().SetText(Units({0x1BC5, 0x1BEE}));
        Memo().ClearUndo();
        QVERIFY(ClickContextEntry(kToStandard));
        QVERIFY(!Memo().QtView().document()->isUndoAvailable());
    }

    void copyAsStandard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("message");

        const QString crlf = QStringLiteral("\r\n");
        const QString lf = QStringLiteral("\n");
        QTest::newRow("nothing selected: the whole text, breaks as LF")
            << Units({0x1C13}) + crlf + Units({0x1BF4, u'a'}) << 3 << 0
            << Units({0x1BC5, 0x1BEE}) + lf + Units({0x1BC2, u'a'}) << false;
        QTest::newRow("the selection only")
            << Units({0x1C13, 0x1C15, 0x1C00, u'a'}) << 1 << 2 << Units({0x1BD4, 0x1BEE, 0x1BC2, 0x1BEE}) << false;
        // Three units from position 1 are 0x1C13, CR and LF; on the clipboard the break shrinks to
        // a single LF.
        QTest::newRow("a selection over a line break")
            << Units({u'a', 0x1C13}) + crlf + Units({0x1C15}) << 1 << 3 << Units({0x1BC5, 0x1BEE}) + lf << false;
        QTest::newRow("no standard form: copied as it is, and told")
            << Units({0x1BF7, 0x1C0E, 0x1BF9}) << 0 << 0 << Units({0x1BF7, 0x1BF8, 0x1BEE, 0x1BF9}) << true;
        QTest::newRow("no standard form outside the selection: not told")
            << Units({0x1BF7, 0x1C13}) << 1 << 1 << Units({0x1BC5, 0x1BEE}) << false;
        QTest::newRow("already standard") << Units({0x1BC5, 0x1BEE}) << 0 << 0 << Units({0x1BC5, 0x1BEE}) << false;
        // The clipboard holds the marker from init(), so expecting an empty string means that this
        // entry replaces it even for an empty text. The Klip! button differs: it leaves the
        // clipboard as it was.
        QTest::newRow("empty text") << QString() << 0 << 0 << QString() << false;
        QTest::newRow("a leading U+FEFF is copied")
            << Units({0xFEFF, 0x1C13}) << 0 << 0 << Units({0xFEFF, 0x1BC5, 0x1BEE}) << false;
    }
    void copyAsStandard()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, expected);
        QFETCH(bool, message);

        SetTextAndSelection(text, selStart, selLength);
        QVERIFY(ClickContextEntry(kCopyAsStandard));
        QCOMPARE(Spelled(QGuiApplication::clipboard()->text()), Spelled(expected));
        // The expected message is worked out from the converted text: converting it again leaves
        // standard letters alone, so only those without a standard form are reported, the same as
        // for the original.
        if (message)
            QCOMPARE(messages, QStringList{NoStandardFormMessage(ToStandardUnicode(expected))});
        else
            QCOMPARE(messages, QStringList());
        QCOMPARE(Spelled(CrLf().Text()), Spelled(text));
        QCOMPARE(CrLf().SelectionStart(), qsizetype(selStart));
        QCOMPARE(CrLf().SelectionLength(), qsizetype(selLength));
        // Holds only because SetTextAndSelection() cleared the history before the copy.
        QVERIFY(!Memo().QtView().document()->isUndoAvailable());
    }

    void copyAsStandardHasItsShortcutInTheWindow()
    {
        TextAreaEditor& editor = Memo().QtView();
        bool found = false;
        // Searches the editor's own actions and not a menu, because a shortcut works only while
        // its action belongs to a widget in the window.
        for (QAction* action : editor.actions()) {
            if (QString(action->text()).remove(u'&') == kCopyAsStandard) {
                found = true;
                QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
                // With this context the shortcut also works while the focus is on another widget
                // of the window, such as a key button.
                QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
                SetTextAndSelection(Units({0x1C13}), 0, 0);
                action->trigger();
                QCOMPARE(Spelled(QGuiApplication::clipboard()->text()), Spelled(Units({0x1BC5, 0x1BEE})));
            }
        }
        // Without this the test would pass if the loop met no such action.
        QVERIFY(found);
    }

    // Signs in visual order are underlined as they come and go; the menu's
    // fixer puts them in order as one undoable step.
    void signsInVisualOrder()
    {
        using Spans = std::vector<std::pair<qsizetype, qsizetype>>;
        // The sign 0x1BEA stands last in both groups here; in stored order it comes directly after
        // the first letter of its group. The length stays the same, so positions do not shift.
        const QString visual = Units({0x1BD6, 0x1BC7, 0x1BF2, 0x1BEA, u'\r', u'\n', u'a', 0x1BC5, 0x1BF0, 0x1BEA});
        const QString stored = Units({0x1BD6, 0x1BEA, 0x1BC7, 0x1BF2, u'\r', u'\n', u'a', 0x1BC5, 0x1BEA, 0x1BF0});
        SetTextAndSelection(visual, 7, 0);
        // Spans are start and end with the end excluded: units 0 to 3 and 7 to 9. The line break
        // and the Latin letter between them are unmarked.
        QCOMPARE(CrLf().MarkedSpans(), (Spans{{0, 4}, {7, 10}}));
        // Text typed elsewhere moves the marks along.
        CrLf().SetCaret(0);
        Memo().TypeText(QStringLiteral("xy"));
        // Two letters typed at the start move both spans by 2: {0, 4} to {2, 6} and {7, 10} to {9,
        // 12}.
        QCOMPARE(CrLf().MarkedSpans(), (Spans{{2, 6}, {9, 12}}));
        Memo().Undo();
        QCOMPARE(CrLf().MarkedSpans(), (Spans{{0, 4}, {7, 10}}));
        // Drops the undone typing from the history, so that CanUndo() below speaks only of the
        // fixer's step.
        Memo().ClearUndo();
        CrLf().SetCaret(7);

        QVERIFY(ClickContextEntry(QStringLiteral("Fix the order of Batak signs")));
        QCOMPARE(Spelled(CrLf().Text()), Spelled(stored));
        QCOMPARE(CrLf().MarkedSpans(), Spans{});
        QCOMPARE(CrLf().SelectionStart(), qsizetype(7));
        QVERIFY(messages.isEmpty());
        Memo().Undo();
        QCOMPARE(Spelled(CrLf().Text()), Spelled(visual));
        // One undo has emptied the history, so the two groups were reordered in a single step.
        QVERIFY(!Memo().CanUndo());
        QCOMPARE(CrLf().MarkedSpans(), (Spans{{0, 4}, {7, 10}}));

        // A text in order is left as it is: no step for undo to walk through.
        SetTextAndSelection(stored, 3, 0);
        // ClickContextEntry() is true only for an enabled entry, so the fixer stays available for
        // a text already in order.
        QVERIFY(ClickContextEntry(QStringLiteral("Fix the order of Batak signs")));
        QCOMPARE(CrLf().Text(), stored);
        QVERIFY(!Memo().CanUndo());
    }

    // Klip! copies standard Unicode, tells of the letters without one after
    // its own message, and leaves the text and its selection of the whole.
    void klipCopiesStandardUnicode()
    {
        const QString text = Units({0x1C13, 0x1BF4, u'\r', u'\n', 0x1BF7});
        SetTextAndSelection(text, 1, 0);
        QVERIFY(!KlipComposedChecked());
        form->klipButton->Click();
        QCOMPARE(Spelled(QGuiApplication::clipboard()->text()),
                 Spelled(Units({0x1BC5, 0x1BEE, 0x1BC2, u'\n', 0x1BF7})));
        // QCOMPARE returns on failure, so front() and back() below are not reached with an empty
        // list.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.front(), QString::fromUtf16(kCopiedMessage.data(), kCopiedMessage.size()));
        QCOMPARE(messages.back(), NoStandardFormMessage(ToStandardUnicode(text)));
        QCOMPARE(Spelled(CrLf().Text()), Spelled(text));
        // The caret was at 1 with nothing selected; Klip! has selected the whole text, five units
        // with CR LF counted as two.
        QCOMPARE(CrLf().SelectionStart(), qsizetype(0));
        QCOMPARE(CrLf().SelectionLength(), text.size());

        // Nothing without a standard form: the confirmation alone.
        messages.clear();
        SetTextAndSelection(Units({0x1C13}), 0, 0);
        form->klipButton->Click();
        QCOMPARE(Spelled(QGuiApplication::clipboard()->text()), Spelled(Units({0x1BC5, 0x1BEE})));
        QCOMPARE(messages, QStringList{QString::fromUtf16(kCopiedMessage.data(), kCopiedMessage.size())});

        // An empty text copies nothing.
        SetTextAndSelection(QString(), 0, 0);
        // The clipboard must still hold the result of the previous click.
        form->klipButton->Click();
        QCOMPARE(Spelled(QGuiApplication::clipboard()->text()), Spelled(Units({0x1BC5, 0x1BEE})));
    }

    // With the check box on, Klip! copies the code units exactly, as the
    // composing font's documents want them; the setting outlives the window.
    void klipCopiesTheComposedFormWhenChecked()
    {
        const QString text = Units({0x1C13, 0x1BF4, u'\r', u'\n', 0x1BF7});
        SetTextAndSelection(text, 1, 0);
        QVERIFY(ClickContextEntry(kKlipComposed));
        QVERIFY(KlipComposedChecked());
        QCOMPARE(ReadCopyFormSetting(), QStringLiteral("composed"));
        form->klipButton->Click();
        QCOMPARE(Spelled(QGuiApplication::clipboard()->text()), Spelled(Units({0x1C13, 0x1BF4, u'\n', 0x1BF7})));
        // 0x1BF7 is in this text too, but nothing was converted, so the second message does not
        // appear.
        QCOMPARE(messages, QStringList{QString::fromUtf16(kCopiedMessage.data(), kCopiedMessage.size())});

        // The new window is built before the old one is destroyed, so the setting must already
        // have been written when the box was clicked, not when the window closes.
        form = MakeStartedWindow();
        QVERIFY(KlipComposedChecked());
        QVERIFY(ClickContextEntry(kKlipComposed));
        QVERIFY(!KlipComposedChecked());
        QCOMPARE(ReadCopyFormSetting(), QStringLiteral("standard"));
    }

    // Copy, cut, a drag and the file commands give other programs standard
    // Unicode, or the code units as they are when the check box is on; the
    // window's text keeps what the keys wrote, and what comes back from our
    // own copy is the same code units.
    void textLeavesInTheChosenForm_data()
    {
        QTest::addColumn<bool>("composed");
        QTest::newRow("standard Unicode") << false;
        QTest::newRow("the composing font's own form") << true;
    }
    void textLeavesInTheChosenForm()
    {
        QFETCH(bool, composed);
        // The box starts unchecked because init() removed the settings file, so one click turns it
        // on.
        if (composed)
            QVERIFY(ClickContextEntry(kKlipComposed));
        QCOMPARE(KlipComposedChecked(), composed);
        const QString text = Units({0x1C13, 0x1BF4, u'\r', u'\n', 0x1BF7});
        const QString out = composed ? text : Units({0x1BC5, 0x1BEE, 0x1BC2, u'\r', u'\n', 0x1BF7});
        // On the clipboard and in a drag, breaks as Linux programs write them.
        const QString outLf = QString(out).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        TextAreaEditor& editor = Memo().QtView();
        QClipboard* clipboard = QGuiApplication::clipboard();

        SetTextAndSelection(text, 0, int(text.size()));
        QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Spelled(clipboard->text()), Spelled(outLf));
        QCOMPARE(Spelled(CrLf().Text()), Spelled(text));
        // Pasted back here: the code units that were copied.
        CrLf().SetCaret(text.size());
        // The clipboard's plain text may be standard Unicode, which would paste as different
        // units. Getting 0x1C13 and 0x1BF4 back shows that the copy also carries the exact units
        // for this program.
        QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(text + text));

        SetTextAndSelection(text, 0, 2);
        QTest::keyClick(&editor, Qt::Key_X, Qt::ControlModifier);
        // The two units cut, 0x1C13 and 0x1BF4, become three in standard form: 0x1BC5, 0x1BEE and
        // 0x1BC2.
        QCOMPARE(Spelled(clipboard->text()), Spelled(out.left(composed ? 2 : 3)));
        QCOMPARE(Spelled(CrLf().Text()), Spelled(text.mid(2)));
        QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Spelled(CrLf().Text()), Spelled(text));

        SetTextAndSelection(text, 0, int(text.size()));
        // The caller owns the returned object, so the unique_ptr frees it.
        const std::unique_ptr<QMimeData> dragged(editor.createMimeDataFromSelection());
        QCOMPARE(Spelled(dragged->text()), Spelled(outLf));
        // 0x1BF7 has no standard form, yet copy, cut and drag stay silent about it, unlike Klip!
        // and the menu's copy entry.
        QVERIFY(messages.isEmpty());

        // Save As, then Save: the file holds the form that leaves; the text
        // in the window stays, and opening a file takes its code points as
        // they are.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("saved.txt"));
        ScopedFileDialogAnswer name([path](const FileDialogRequest&) { return path; });
        // Save As runs first and gives the document its path, so the Save that follows has a file
        // to write to.
        for (const bool saveAs : {true, false}) {
            // Removing the file makes sure that what is read back was written in this pass and not
            // left by the one before.
            QFile::remove(path);
            QVERIFY(saveAs ? form->Document().SaveAs() : form->Document().Save());
            // Compared with out and not outLf, because the text read back has its line breaks as
            // CR LF.
            QCOMPARE(Spelled(ReadTextFile(path).text), Spelled(out));
            QCOMPARE(Spelled(CrLf().Text()), Spelled(text));
            // The text counts as saved although the file may hold other code units than the
            // window.
            QVERIFY(!form->Document().Modified());
        }
        TextFileFormat format;
        // Writes the composed units directly, without the conversion that the document's save
        // does, to show that opening does not convert them either.
        WriteTextFile(path, text, format);
        QVERIFY(form->Document().OpenFile(path, false));
        QCOMPARE(Spelled(CrLf().Text()), Spelled(text));
    }

    void klipFormSetting_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("composed");
        QTest::newRow("composed") << QByteArray("[copy]\nform=composed\n") << true;
        QTest::newRow("standard") << QByteArray("[copy]\nform=standard\n") << false;
        // The value is compared with its case: only the exact word composed turns the form on, and
        // anything else falls back to standard Unicode.
        QTest::newRow("other case") << QByteArray("[copy]\nform=Composed\n") << false;
        QTest::newRow("unknown") << QByteArray("[copy]\nform=lepcha\n") << false;
        QTest::newRow("broken") << QByteArray("\xff[copy\nform=\x01composed\n[[") << false;
    }
    void klipFormSetting()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, composed);
        // init() only removes the file and its folder may not exist yet, so the folder is made
        // before the file is opened for writing.
        QVERIFY(QDir().mkpath(QFileInfo(SettingsFilePath()).path()));
        QFile config(SettingsFilePath());
        QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write(file);
        // Closing flushes the bytes to disk before the click makes the program read them.
        config.close();
        SetTextAndSelection(Units({0x1C13}), 0, 0);
        // The window was made in init(), before this file was written, so the setting has to be
        // read when Klip! is clicked and not kept from start-up.
        form->klipButton->Click();
        QCOMPARE(Spelled(QGuiApplication::clipboard()->text()),
                 Spelled(composed ? Units({0x1C13}) : Units({0x1BC5, 0x1BEE})));
        QCOMPARE(KlipComposedChecked(), composed);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it for its slots to be found and run.
QTEST_MAIN(TestConversion)
#include "tst_conversion.moc"
