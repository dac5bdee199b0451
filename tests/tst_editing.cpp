// The command buttons that edit, copy or inform: Space, ENTER, AGREE/CLEAR,
// Klip!, About and "i", on the started window, with selections made from
// either end, and none of them moving the keyboard focus.

#include "qt/conversion.h"
#include "core/texts/messages.h"
#include "crlftextarea.h"
#include "qt/messagebox.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

namespace {
// B, H, P, D, N: five Batak letters, one code unit each.
const QString kFourLetters = Units({0x1BC5, 0x1BC2, 0x1BC7, 0x1BD1});
// Begins with the same four units as kFourLetters. Every letter is one UTF-16 unit, so a position
// in either string is also a count of letters: 6 is the end of this one.
const QString kSixLetters = Units({0x1BC5, 0x1BC2, 0x1BC7, 0x1BD1, 0x1BC9, 0x1BC0});
// Two units long, so each break adds 2 to the positions passed to Select and ExpectCaret and to
// size().
const QString kCrLf = QStringLiteral("\r\n");

// The length is passed along because a string view need not end in a null, which fromUtf16 would
// otherwise search for.
QString FromView(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

// Every case gets its own window from init, acts on it through button clicks or keys, and reads
// the result back through CrLf(), so expected texts and positions can be written with CR LF.
class TestEditing : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form;
    // Filled by the recorder that init installs. Comparing the whole list checks both the wording
    // and that nothing else was shown.
    QStringList messages;

    // Refers into the current window, so the reference must not be kept past cleanup.
    TextArea& Memo() { return *form->textArea; }
    // The text area's text and positions as the cases are written: CR LF.
    CrLfTextArea CrLf() { return CrLfTextArea(Memo()); }

    // Anchor and caret in text positions (CR LF counted as two); the anchor
    // after the caret makes the backward selection a Shift+Left drag makes.
    void Select(qsizetype anchor, qsizetype caret)
    {
        // This cursor is separate from the one on screen; nothing changes in the view until
        // setTextCursor hands it over.
        QTextCursor cursor(Memo().QtView().document());
        // Without a move mode setPosition puts anchor and caret together; the next call, with
        // KeepAnchor, moves the caret alone. Select(3, 1) thus leaves the anchor at 3 and the
        // caret at 1. A QTextDocument counts a line break as one, hence the conversion: after two
        // letters and a break, text position 4 is document position 3.
        cursor.setPosition(static_cast<int>(CrLf().FromCrLf(anchor)));
        cursor.setPosition(static_cast<int>(CrLf().FromCrLf(caret)), QTextCursor::KeepAnchor);
        Memo().QtView().setTextCursor(cursor);
    }

    // A failing QCOMPARE returns from this helper only, so the calling case runs on to its next
    // statement although it is already marked as failed.
    void ExpectCaret(qsizetype position)
    {
        QCOMPARE(CrLf().SelectionStart(), position);
        // The start alone would also fit a selection that begins there; a length of zero makes it
        // a bare caret.
        QCOMPARE(CrLf().SelectionLength(), qsizetype(0));
    }

    // Each entry carries the object name, so a changed caption can be traced to its button. Two
    // lists compare equal only in the same order, which findChildren keeps while the child widgets
    // stay the same.
    QStringList Captions() const
    {
        QStringList captions;
        for (KeyButton* button : form->findChildren<KeyButton*>())
            captions << button->objectName() + u'=' + button->text();
        return captions;
    }

private slots:
    // Qt Test runs this before every data row, not once per function. The recorder is in place
    // before the window is made, so a message shown during the start would be counted as well.
    void init()
    {
        messages.clear();
        RecordMessages([this](const QString& text) { messages << text; });
        form = MakeStartedWindow();
    }

    // Runs after a failed case too. The window goes first, while the recorder it may call is still
    // installed; the recorder captures this object and is then replaced.
    void cleanup()
    {
        form.reset();
        RecordMessages({});
    }

    void spaceWritesTwoSpacesAtTheSelectionStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("anchor");
        QTest::addColumn<qsizetype>("caret");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<qsizetype>("expectedCaret");

        const QString l = kFourLetters;
        // Nothing selected is replaced: the spaces go in at the smaller of anchor and caret, and
        // the caret ends two further on. Both 1 to 3 and 3 to 1 start at 1, so both expect the
        // caret at 3.
        const QString kept = l.left(1) + QStringLiteral("  ") + l.mid(1);
        QTest::newRow("2nd and 3rd selected forward") << l << qsizetype(1) << qsizetype(3) << kept << qsizetype(3);
        QTest::newRow("2nd and 3rd selected backward") << l << qsizetype(3) << qsizetype(1) << kept << qsizetype(3);
        QTest::newRow("empty text") << QString() << qsizetype(0) << qsizetype(0) << QStringLiteral("  ")
                                    << qsizetype(2);
        QTest::newRow("caret at the end") << l << qsizetype(4) << qsizetype(4) << l + QStringLiteral("  ")
                                          << qsizetype(6);
        QTest::newRow("all selected backward") << l << qsizetype(4) << qsizetype(0) << QStringLiteral("  ") + l
                                               << qsizetype(2);
        // Positions past a line break count it as two.
        const QString lines = l.left(2) + kCrLf + l.mid(2);
        // Two letters and the break take positions 0 to 3, so the second line starts at 4 and the
        // caret ends at 6.
        QTest::newRow("second line start") << lines << qsizetype(4) << qsizetype(4)
                                           << l.left(2) + kCrLf + QStringLiteral("  ") + l.mid(2) << qsizetype(6);
        // The selection runs from 1 to 5, over the second letter, the break and the third letter.
        // All of them survive, and the spaces go in at 1.
        QTest::newRow("across the break backward") << lines << qsizetype(5) << qsizetype(1)
                                                   << l.left(1) + QStringLiteral("  ") + l.mid(1, 1) + kCrLf + l.mid(2)
                                                   << qsizetype(3);
    }
    void spaceWritesTwoSpacesAtTheSelectionStart()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, anchor);
        QFETCH(qsizetype, caret);
        QFETCH(QString, expected);
        QFETCH(qsizetype, expectedCaret);
        Memo().SetText(text);
        Select(anchor, caret);
        form->spaceButton->Click();
        QCOMPARE(Spelled(CrLf().Text()), Spelled(expected));
        ExpectCaret(expectedCaret);
    }

    // The copy command leaves the whole text selected, so the selection start is 0 and no longer
    // the 3 set here. The spaces therefore open the text and the caret ends at 2.
    void spaceAfterTheCopyCommandGoesToTheStart()
    {
        Memo().SetText(kFourLetters + kCrLf + kSixLetters);
        Select(3, 3);
        form->klipButton->Click();
        form->spaceButton->Click();
        QCOMPARE(Spelled(CrLf().Text()), Spelled(QStringLiteral("  ") + kFourLetters + kCrLf + kSixLetters));
        ExpectCaret(2);
    }

    // No column for the result: whatever the caret or selection, it is the given text plus one
    // break.
    void enterAppendsOneLineBreakAtTheEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("anchor");
        QTest::addColumn<qsizetype>("caret");

        const QString six = kSixLetters;
        QTest::newRow("caret between 3rd and 4th") << six << qsizetype(3) << qsizetype(3);
        QTest::newRow("caret at the start") << six << qsizetype(0) << qsizetype(0);
        QTest::newRow("empty text") << QString() << qsizetype(0) << qsizetype(0);
        // A break already at the end does not stand in for the new one: 8 units become 10.
        QTest::newRow("text ends with a break") << six + kCrLf << qsizetype(2) << qsizetype(2);
        QTest::newRow("text is one break") << kCrLf << qsizetype(0) << qsizetype(0);
        QTest::newRow("selection forward") << six << qsizetype(1) << qsizetype(4);
        QTest::newRow("selection backward") << six << qsizetype(4) << qsizetype(1);
        QTest::newRow("selection backward on the first line")
            << six + kCrLf + kFourLetters << qsizetype(5) << qsizetype(2);
    }
    void enterAppendsOneLineBreakAtTheEnd()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, anchor);
        QFETCH(qsizetype, caret);
        Memo().SetText(text);
        Select(anchor, caret);
        form->enterButton->Click();
        QCOMPARE(Spelled(CrLf().Text()), Spelled(text + kCrLf));
        // size() counts CR LF as two, just as the caret position does: six letters give 8, the
        // empty text 2.
        ExpectCaret(text.size() + 2);
    }

    void enterWhereWordWrapBreaksTheLastLine()
    {
        // A long last paragraph shows as several lines; the break still goes
        // after the whole text, not after the first line shown.
        QString longLine;
        // Forty times four letters and a space make one paragraph of 200 units, so the caret is
        // expected at 202.
        for (int i = 0; i < 40; ++i)
            longLine += kFourLetters + u' ';
        Memo().SetText(longLine);
        // Without wrapping, the first line shown would be the whole text and the case would prove
        // nothing.
        QVERIFY(Memo().VisualLines().Count() > 1);
        Select(5, 5);
        form->enterButton->Click();
        QCOMPARE(CrLf().Text(), longLine + kCrLf);
        ExpectCaret(longLine.size() + 2);
    }

    // The first click works on the text the window starts with, the second on text set here, so
    // the button is seen to clear under both captions.
    void agreeClearsTheTextAndBecomesClear()
    {
        form->modeButton->Click(); // Batak mode, to see that it stays
        Select(10, 3);
        // Taken after the mode click, so that any caption the mode changes is the same in both
        // lists.
        const QStringList captionsBefore = Captions();
        const QFont fontBefore = Memo().QtView().font();
        QCOMPARE(form->clearButton->text(), QStringLiteral("AGREE"));

        form->clearButton->Click();
        QCOMPARE(CrLf().Text(), QString());
        ExpectCaret(0);
        QCOMPARE(form->clearButton->text(), QStringLiteral("CLEAR"));
        QStringList expectedCaptions = captionsBefore;
        // Only this one entry may differ; a change to any other button's caption fails the
        // comparison.
        expectedCaptions.replaceInStrings(QStringLiteral("Button3=AGREE"), QStringLiteral("Button3=CLEAR"));
        QCOMPARE(Captions(), expectedCaptions);
        QVERIFY(form->BatakMode());
        QCOMPARE(Memo().QtView().font(), fontBefore);
        QCOMPARE(Memo().TextFont().family, QStringLiteral("Kelimantra FreeSerif Medium"));

        // A second click clears again and the caption stays as it is, rather than switching back.
        Memo().SetText(kFourLetters);
        form->clearButton->Click();
        QCOMPARE(CrLf().Text(), QString());
        QCOMPARE(form->clearButton->text(), QStringLiteral("CLEAR"));
        QVERIFY(messages.isEmpty());
    }

    void klipCopiesTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("anchor");
        QTest::addColumn<qsizetype>("caret");

        // 14 units: four letters, two breaks, four characters and a last break. The clipboard gets
        // 11, as each of the three breaks shrinks to one unit.
        const QString lines = kFourLetters + kCrLf + kCrLf + QStringLiteral("ab \u00E9") + kCrLf;
        QTest::newRow("caret inside") << lines << qsizetype(2) << qsizetype(2);
        QTest::newRow("part selected forward") << lines << qsizetype(1) << qsizetype(3);
        QTest::newRow("part selected backward") << lines << qsizetype(7) << qsizetype(1);
        QTest::newRow("one line") << kSixLetters << qsizetype(6) << qsizetype(6);
    }
    void klipCopiesTheWholeText()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, anchor);
        QFETCH(qsizetype, caret);
        // Several rows copy the same text, so without this marker a click that copied nothing
        // could pass on what the row before had left.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        Memo().SetText(text);
        Select(anchor, caret);
        form->klipButton->Click();
        // Line breaks as a Linux program writes them.
        QCOMPARE(Spelled(QGuiApplication::clipboard()->text()), Spelled(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
        QCOMPARE(messages, QStringList{QStringLiteral("sudah dicopy ke Klipboard")});
        // The whole text stays selected.
        QCOMPARE(CrLf().SelectionStart(), qsizetype(0));
        // Measured in the text area, where a break still counts as two: 14 for the text of several
        // lines, not the 11 on the clipboard.
        QCOMPARE(CrLf().SelectionLength(), text.size());
        QCOMPARE(CrLf().SelectedText(), text);
    }

    // An empty text must not wipe what the clipboard held, yet the same confirmation appears.
    void klipOnEmptyTextCopiesNothingButConfirms()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        form->clearButton->Click();
        form->klipButton->Click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(messages, QStringList{QStringLiteral("sudah dicopy ke Klipboard")});
        ExpectCaret(0);
    }

    void aboutShowsOneMessageOfThreePieces()
    {
        const QString text = CrLf().Text();
        form->aboutButton->Click();
        // Checked first, since a failure returns here and at(0) needs an entry.
        QCOMPARE(messages.size(), 1);
        const QString maker = FromView(kAboutMaker);
        QCOMPARE(messages.at(0), QStringLiteral("Mirong Editor versi 1.1 Beta ") + maker
                                     + QStringLiteral(" For showing Batak characters please download and install "
                                                      "Kelimantra.ttf font first."));
        // The comparison above builds its expected text from kAboutMaker itself and would accept
        // any wording there, so the content is checked separately. The spaces around the piece
        // belong to its neighbours, which is why it may not start with one.
        QVERIFY(maker.contains(QStringLiteral("Mirong developers")));
        QVERIFY(maker.contains(QStringLiteral("issue tracker")));
        QVERIFY(maker.endsWith(u'.'));
        QVERIFY(!maker.startsWith(u' ') && !maker.endsWith(QStringLiteral(" .")));
        QCOMPARE(CrLf().Text(), text);
    }

    void iDoesNothing()
    {
        // Made backward on purpose: start and length would be 4 and 5 in either direction, so
        // anchor and caret are compared one by one below.
        Select(9, 4);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        const QString text = CrLf().Text();
        const QStringList captions = Captions();
        form->infoButton->Click();
        QCOMPARE(CrLf().Text(), text);
        QCOMPARE(Memo().QtView().textCursor().anchor(), static_cast<int>(CrLf().FromCrLf(9)));
        QCOMPARE(Memo().QtView().textCursor().position(), static_cast<int>(CrLf().FromCrLf(4)));
        QCOMPARE(Captions(), captions);
        QVERIFY(!form->BatakMode());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(messages.isEmpty());
    }

    void noCommandMovesTheFocus_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("focused");
        // These are object names, looked up by KeyByName and findChild. Six commands with two
        // focus holders make twelve rows.
        for (const char* command : {"btSpasi", "btEnter", "Button3", "btKlip", "Button1", "Button5"}) {
            for (const char* focused : {"TntMemo1", "btGa"}) {
                QTest::addRow("%s, %s focused", command, focused)
                    << QString::fromLatin1(command) << QString::fromLatin1(focused);
            }
        }
    }
    void noCommandMovesTheFocus()
    {
        QFETCH(QString, command);
        QFETCH(QString, focused);
        form->ShowDesigned();
        QApplication::setActiveWindow(form.get());
        // focusWidget() reports a widget only once the window is active, so the case waits for
        // that before setting the focus.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QWidget* target = form->findChild<QWidget*>(focused);
        target->setFocus(Qt::OtherFocusReason);
        // Shows that the focus really arrived; otherwise the same check after the click would say
        // nothing about the command.
        QCOMPARE(QApplication::focusWidget(), target);
        KeyByName(*form, command.toStdString())->Click();
        QCOMPARE(QApplication::focusWidget(), target);
    }

    // Whatever the edit, the view follows it: the caret is in view afterwards,
    // even when the user had scrolled the text elsewhere before.
    void theCaretIsInViewAfterEveryEdit_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("caretInMiddle");
        // These names also choose the branch in the case below: one that starts with "typed" gets
        // the typed preparation, and one without a branch of its own would run the composed
        // conversion.
        for (const char* edit : {"key click", "vowel sign U", "Spasi", "ENTER", "typed key", "typed U",
                                 "to standard Unicode", "to the composed form"}) {
            QTest::addRow("%s, caret at the end", edit) << QString::fromLatin1(edit) << false;
            QTest::addRow("%s, caret in the middle", edit) << QString::fromLatin1(edit) << true;
        }
    }
    void theCaretIsInViewAfterEveryEdit()
    {
        QFETCH(QString, edit);
        QFETCH(bool, caretInMiddle);
        form->ShowDesigned();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Sixty lines, far taller than the text area, each with a composed
        // BU and a HU written apart, so that either conversion changes them.
        const QString line = Units({0x1C13, 0x1BC2, 0x1BEE, 0x1BD1, 0x1BC9});
        QStringList lines;
        for (int i = 0; i < 60; ++i)
            lines << line;
        Memo().SetText(lines.join(kCrLf));
        // A line is 5 units and its break 2, so the middle caret is at 30 * 7 + 3 = 213, after the
        // third unit of the 31st line.
        const qsizetype caret = caretInMiddle ? 30 * (line.size() + 2) + 3 : CrLf().Text().size();
        Select(caret, caret);
        TextAreaEditor& editor = Memo().QtView();
        // The vowel edits need a letter before the caret, so one is entered first. This has to
        // come before the scrolling, because an edit brings the caret back into view.
        if (edit.startsWith(QLatin1String("typed"))) {
            form->modeButton->Click(); // Batak mode, the focus in the text
            QTest::keyClick(form->windowHandle(), Qt::Key_B);
        } else if (edit == QLatin1String("vowel sign U")) {
            form->Key("btBa")->Click();
        }
        QScrollBar* bar = editor.verticalScrollBar();
        // Scrolls away from the caret: to the bottom when it is in the middle, to the top when it
        // is at the end. The check that follows makes sure it is really out of view.
        bar->setValue(caretInMiddle ? bar->maximum() : 0);
        QVERIFY(!editor.viewport()->rect().contains(editor.cursorRect()));
        // Taken after the preparation, so the letter entered there does not count as the edit
        // under test.
        const QString before = CrLf().Text();

        if (edit == QLatin1String("key click"))
            form->Key("btBa")->Click();
        else if (edit == QLatin1String("vowel sign U"))
            form->Key("btPU")->Click();
        else if (edit == QLatin1String("Spasi"))
            form->spaceButton->Click();
        else if (edit == QLatin1String("ENTER"))
            form->enterButton->Click();
        else if (edit == QLatin1String("typed key"))
            QTest::keyClick(form->windowHandle(), Qt::Key_B);
        else if (edit == QLatin1String("typed U"))
            QTest::keyClick(form->windowHandle(), Qt::Key_U);
        else if (edit == QLatin1String("to standard Unicode"))
            ConvertWholeText(Memo(), UnicodeForm::Standard);
        else
            ConvertWholeText(Memo(), UnicodeForm::Composed);
        // An edit that left the text alone could not show that the view follows edits.
        QVERIFY(CrLf().Text() != before);
        // Lets pending layout and scrolling finish before the caret is measured. cursorRect() is
        // in viewport coordinates, so it can be compared with the viewport's rectangle directly.
        QApplication::processEvents();
        QVERIFY2(editor.viewport()->rect().contains(editor.cursorRect()),
                 qPrintable(QStringLiteral("caret at %1,%2 in a view of height %3")
                                .arg(editor.cursorRect().x())
                                .arg(editor.cursorRect().y())
                                .arg(editor.viewport()->height())));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
