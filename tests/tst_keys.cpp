// Every character key: the code point it writes in place of the selection,
// the caption it shows afterwards, and Ka's choice by the text font.

#include "crlftextarea.h"
#include "windowfixture.h"

#include <QTest>
#include <QTimer>

// Drives a started window's on-screen keys and checks three results: the text in the text area,
// the key's caption and the widget that holds the focus. The table tests press keys with Click(),
// which needs no shown window; the mouse and keyboard tests show the window first and send Qt
// events, because focus exists only there. Texts and selections are read through CrLfTextArea, so
// positions count a line break as two. The tests share only the window, which is replaced before
// each test and each data row, so a caption or focus left by one cannot reach the next.
class TestKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form;

private slots:
    void init()
    {
        // The new window is built before the assignment destroys the previous one, so the two
        // exist side by side for a moment.
        form = MakeStartedWindow();
        // The expected texts hold only what a test writes, so the text area has to start empty.
        form->textArea->Clear();
    }

    void aKeyReplacesTheSelection_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("codePoint");
        // The expected caption is the label followed by the character itself: btBa gives "Ba/" and
        // then U+1BC5. The code point is stored as int because the column is declared int, and
        // QFETCH must name the column's exact type.
        const auto row = [](const char* key, const QString& label, char16_t codePoint) {
            QTest::newRow(key) << QString::fromLatin1(key) << label + QChar(codePoint) << int(codePoint);
        };
        row("btA", "A/", 0x1BC0);
        row("btI", "I/    ", 0x1BE4);
        row("btRiak", "Riak/    ", 0x1BF9);
        row("btXa", "(X)Riak/    ", 0x1BF9);
        row("btSap", "0/", 0x03C2);
        row("btHij", "1/", 0x03EE);
        row("btPI", "$I/ ", 0x1BEA);
        row("btUpperU", "^U/  ", 0x1BF7);
        row("btPAE", "$EE/    ", 0x1BE9);
        row("btPO", "$O/ ", 0x1BEC);
        row("btPE", "$E/ ", 0x1BE7);
        row("btBor", "Bor/ ", 0x1BFD);
        row("btCek", "$NG/  ", 0x1BF0);
        row("btYar", "oLat/ ", 0x1BFF);
        row("btSad", "$H/  ", 0x1BF1);
        row("btKal", "Tek/ ", 0x1BFC);
        row("btKra", "Dul/ ", 0x1BFE);
        row("btiKu", "Ong/ ", 0x1BF3);
        row("btBa", "Ba/", 0x1BC5);
        row("btMa", "Ma/", 0x1BD4);
        row("btYa", "Ya/", 0x1BDB);
        row("btRa", "Ra/", 0x1BD2);
        row("btLa", "La/", 0x1BDE);
        row("btWa", "Wa1/", 0x1BCB);
        row("btWa2", "Wa2/", 0x1BCD);
        row("btSa", "Sa/", 0x1BD8);
        row("btHa", "Ha/", 0x1BC2);
        row("btKha", "Nda/", 0x1BE2);
        row("btSya", "Mba/", 0x1BE3);
        row("btEh", "Lat/", 0x1BF2);
        row("btNya", "Nya/", 0x1BE0);
        row("btTa", "Ta.s/", 0x1BD6);
        row("btnTa", "Ta.n/", 0x1BD7);
        row("btDa", "Da/", 0x1BD1);
        row("btNa", "Na/", 0x1BC9);
        row("btPa", "Pa/", 0x1BC7);
        row("btP2", "Pa.2/", 0x1BF8);
        // The whole name, with its suffix, also becomes the key column; the test cuts it at the
        // first blank to find the button.
        row("btFa (disabled)", "Fa/", 0x1B96);
        row("btVa (disabled)", "Va/", 0x1B97);
        row("btDua", "2/", 0x0968);
        row("btTil", "3/", 0x0969);
        row("btOpa", "4/", 0x096A);
        row("btLim", "5/", 0x03B7);
        row("btGen", "6/", 0x03C3);
        row("btTuj", "7/", 0x096D);
        row("btDal", "8/", 0x096E);
        row("btSal", "9/", 0x096F);
        row("btGa", "Ga/", 0x1BCE);
        row("btU", "U/", 0x1BE5);
        row("btO", "TOM/    ", 0x1BE6);
        // This holds only while the started window uses the composing font: kaFollowsTheTextFont
        // expects 0x1BC2 for other names.
        row("btKa", "Ka/", 0x1BF4);
        row("btNga", "Nga/", 0x1BDD);
        row("btCa", "Ca/", 0x1BE1);
        row("btJa", "Ja/", 0x1BD0);
        row("btZa", "(Z)/", 0x1BF2);
        // Written without the helper because this caption puts the character before the label, not
        // after it.
        QTest::newRow("btQa (disabled)") << "btQa" << QString(QChar(0x1B8B)) + "=Qa" << 0x1B8B;
    }
    void aKeyReplacesTheSelection()
    {
        QFETCH(QString, key);
        QFETCH(QString, caption);
        QFETCH(int, codePoint);
        // Keeps what stands before the first blank, so "btFa (disabled)" looks up btFa and a name
        // without a blank stays whole.
        KeyButton* button = KeyByName(*form, key.section(u' ', 0, 0).toStdString());
        QVERIFY(button);

        TextArea& memo = *form->textArea;
        memo.SetText(QStringLiteral("ab\r\ncde"));
        // In CR LF positions the text is a0 b1 CR2 LF3 c4 d5 e6, so five units from 1 leave only
        // "a" and "e" around the new character.
        CrLfTextArea(memo).Select(1, 5); // "b", the line break, "cd"
        // Click() is expected to write for the rows marked disabled too, unlike a real mouse
        // click, which aDisabledKeyDoesNotReactToTheMouse covers.
        button->Click();
        QCOMPARE(Spelled(CrLfTextArea(memo).Text()), Spelled(u'a' + QString(QChar(codePoint)) + u'e'));
        // One unit for "a" and one for the character: the caret stands right after what was
        // written, with nothing selected.
        QCOMPARE(CrLfTextArea(memo).SelectionStart(), qsizetype(2));
        QCOMPARE(CrLfTextArea(memo).SelectionLength(), qsizetype(0));
        QCOMPARE(button->text(), caption);

        // Again: the same character once more, the same caption.
        button->Click();
        // With no selection left, the second click inserts at the caret, giving "a", the character
        // twice, then "e".
        QCOMPARE(Spelled(CrLfTextArea(memo).Text()), Spelled(u'a' + QString(2, QChar(codePoint)) + u'e'));
        QCOMPARE(button->text(), caption);
    }

    void kaFollowsTheTextFont_data()
    {
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<int>("codePoint");
        // The font name must match exactly: the rows below differ from it by a missing word, by
        // case or by one trailing blank, and each falls back to 0x1BC2.
        QTest::newRow("the composing font") << "Kelimantra FreeSerif Medium" << 0x1BF4;
        QTest::newRow("without Medium") << "Kelimantra FreeSerif" << 0x1BC2;
        QTest::newRow("lower case") << "kelimantra freeserif medium" << 0x1BC2;
        QTest::newRow("a trailing blank") << "Kelimantra FreeSerif Medium " << 0x1BC2;
        QTest::newRow("another font") << "DejaVu Sans" << 0x1BC2;
    }
    void kaFollowsTheTextFont()
    {
        QFETCH(QString, fontName);
        QFETCH(int, codePoint);
        form->textArea->SetFontFamily(fontName);
        form->Key("btKa")->Click();
        QCOMPARE(Spelled(CrLfTextArea(*form->textArea).Text()), Spelled(QString(QChar(codePoint))));
        QCOMPARE(form->Key("btKa")->text(), QStringLiteral("Ka/") + QChar(codePoint));
    }

    void aClickMovesNoFocus()
    {
        form->ShowDesigned();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->textArea->SetFocus();
        form->Key("btBa")->Click();
        QCOMPARE(QApplication::focusWidget(), &form->textArea->QtView());
    }

    // Like an on-screen keyboard's: a mouse click writes and leaves the
    // keyboard in the text, so what is typed next goes there.
    void aMouseClickWritesAndLeavesTheFocusInTheText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        QTest::newRow("character key") << "btRa" << Units({0x1BD2});
        QTest::newRow("space key") << "btSpasi" << QStringLiteral("  ");
        // The last two rows write nothing, yet the focus must still move to the text.
        QTest::newRow("AGREE") << "Button3" << QString();
        QTest::newRow("the i button") << "Button5" << QString();
    }

    void aMouseClickWritesAndLeavesTheFocusInTheText()
    {
        QFETCH(QString, key);
        QFETCH(QString, written);
        form->ShowDesigned();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The focus starts on another widget, so finding it in the text later proves that the
        // click moved it.
        QCOMPARE(QApplication::focusWidget(), form->clearButton);

        QTest::mouseClick(&Key(*form, key), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), &form->textArea->QtView());
        // Latin mode: letters and the space bar type into the text.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab  "));
        // The key's output comes first and the typed letters follow it: for btSpasi the whole text
        // is two blanks, "ab" and two more blanks.
        QCOMPARE(Spelled(CrLfTextArea(*form->textArea).Text()), Spelled(written + QStringLiteral("ab  ")));
    }

    // Only the left button clicks: a right or middle press on a key writes
    // nothing and leaves the focus where it was.
    void onlyTheLeftButtonMovesTheFocusToTheText_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("movesFocus");
        QTest::newRow("left") << Qt::LeftButton << true;
        QTest::newRow("right") << Qt::RightButton << false;
        QTest::newRow("middle") << Qt::MiddleButton << false;
    }

    void onlyTheLeftButtonMovesTheFocusToTheText()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, movesFocus);
        form->ShowDesigned();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(QApplication::focusWidget(), form->clearButton);
        QTest::mousePress(form->Key("btRa"), button);
        // Checked between press and release, so the focus has to move on the press already. The
        // cast gives both branches of the conditional a common pointer type.
        QCOMPARE(QApplication::focusWidget(),
                 movesFocus ? static_cast<QWidget*>(&form->textArea->QtView()) : form->clearButton);
        QTest::mouseRelease(form->Key("btRa"), button);
        QCOMPARE(CrLfTextArea(*form->textArea).Text(), movesFocus ? Units({0x1BD2}) : QString());
    }

    // The caret shows where the text goes: it blinks in the focused text.
    void theCaretBlinksAfterAMouseClick()
    {
        form->ShowDesigned();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::mouseClick(form->Key("btRa"), Qt::LeftButton);
        TextAreaEditor& editor = form->textArea->QtView();
        QVERIFY(editor.hasFocus());
        // Where the desktop turns blinking off, the flash time is not positive and the wait below
        // could not succeed.
        QVERIFY(QApplication::cursorFlashTime() > 0);
        const QImage first = editor.viewport()->grab().toImage();
        // Nothing edits the text between the two grabs, so a differing picture comes from the
        // caret.
        QTRY_VERIFY_WITH_TIMEOUT(editor.viewport()->grab().toImage() != first, 5000);
        QVERIFY(editor.hasFocus());
    }

    // Tab still visits the keys, and the space bar presses the focused one.
    void theKeyboardStillReachesEveryKey()
    {
        form->ShowDesigned();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::mouseClick(form->Key("btGa"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), &form->textArea->QtView());
        // The mouse click left the focus in the text, so the key is focused directly to give Tab a
        // known starting point.
        form->Key("btGa")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Key("btKa"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(Spelled(CrLfTextArea(*form->textArea).Text()), Spelled(Units({0x1BCE, 0x1BF4})));
        // A key pressed from the keyboard keeps the focus, unlike one clicked with the mouse, so
        // the user can go on from there.
        QCOMPARE(QApplication::focusWidget(), form->Key("btKa"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->Key("btGa"));
    }

    // The About box takes the keyboard while it is open and gives it back.
    void aMessageBoxGivesTheFocusBackToTheText()
    {
        form->ShowDesigned();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        bool shown = false;
        // Queued before the click, because the click does not return while the box is open; the
        // timer fires inside the box's own event loop and closes it.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            shown = true;
            QApplication::activeModalWidget()->close();
        });
        QTest::mouseClick(form->aboutButton, Qt::LeftButton);
        QVERIFY(shown);
        // This asks the window for its own focus widget, which is known even while the window is
        // not active. The application-wide one needs an active window, and activation takes time,
        // hence the retry below.
        QCOMPARE(form->focusWidget(), &form->textArea->QtView());
        form->activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), &form->textArea->QtView());
    }

    void aDisabledKeyDoesNotReactToTheMouse()
    {
        form->ShowDesigned();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::mouseClick(form->Key("btQa"), Qt::LeftButton);
        QCOMPARE(CrLfTextArea(*form->textArea).Text(), QString());
        QCOMPARE(form->Key("btQa")->text(), QStringLiteral("Qa"));
        // The press does not even move the focus, which stays where it was when the window was
        // shown.
        QCOMPARE(QApplication::focusWidget(), form->clearButton);
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
