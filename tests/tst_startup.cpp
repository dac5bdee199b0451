// What the window holds when it first opens: the start-up text to the code
// unit, the captions the showcase clicks leave, the fonts start-up gives and
// those it leaves alone, the layout, the tab order and the focus.

#include "core/script/layouttable.h"
#include "core/script/startuptext.h"
#include "qt/textdata.h"
#include "crlftextarea.h"
#include "windowfixture.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

// Each test starts from a window of its own, made by init, so clicks in one test leave nothing for
// the next. The text is read through CrLfTextArea, with CR LF between lines, and compared with
// spelled-out code units or with the constants the core tables hold. Tests that depend on focus,
// key presses or wrapped lines first call ShowDesigned and wait until the window is exposed; the
// others check the window as MakeStartedWindow hands it over.
class TestStartup : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form;

    // Splits at hard line breaks only, so soft wrapping does not shift the indexes. Empty lines
    // stay in the list as empty strings, which the tests that address lines by number rely on.
    QStringList HardLines() const { return CrLfTextArea(*form->textArea).Text().split(QStringLiteral("\r\n")); }

private slots:
    // Qt Test calls this before every test function and again for every data row. The new window
    // is made before the assignment destroys the old one, so for a moment both exist.
    void init() { form = MakeStartedWindow(); }

    void lineOneIsTheShowcase()
    {
        // The units are written out, not taken from the key table, so a change there shows up
        // here. Two key presses can leave one unit: the second, U+1C13, is BA already joined with
        // vowel sign U.
        const QString expected = Units({
            0x1BC0, 0x1C13, 0x1BE1, 0x1BEC, 0x1BD1, 0x1BEA, 0x1BCE, 0x1BE7, 0x1BC2, 0x1BE9, 0x1BE4,
            0x1BD0, 0x1BF2, 0x1BF4, 0x1BF3, 0x1BDE, 0x1BD4, 0x1BF7, 0x1BC9, 0x1BE6, 0x1BC7, 0x1BF8,
            0x1BD2, 0x1BD8, 0x1BD6, 0x1BD7, 0x1BE5, 0x1BCB, 0x1BCD, 0x1BDB, 0x1BF2, 0x1BDD, 0x1BF0,
            0x1BE0, 0x1BF1, 0x1BE3, 0x1BE2, 0x1BFC, 0x1BFE, 0x1BFD, 0x03EE, 0x0968, 0x0969, 0x096A,
            0x03B7, 0x03C3, 0x096D, 0x096E, 0x096F, 0x03C2, 0x1BFF, 0x1BF9, 0x1BF9,
        });
        // Checks the list above, not the window: four rows of 11 and one of 9 make 53, so a unit
        // lost while editing is noticed here first.
        QCOMPARE(expected.size(), 53);
        QCOMPARE(Spelled(HardLines().at(0)), Spelled(expected));
    }

    void lineTwoIsTheDemonstrationWordThenTheTitle()
    {
        // These 13 units set the offsets below: the word fills indexes 0 to 12.
        const QString word = Units({0x1BD4, 0x1BEA, 0x1BD2, 0x1BEC, 0x1BF0, 0x1BC0, 0x1BE9, 0x1BD1, 0x1BEA,
                                    0x1BD6, 0x1BEC, 0x1BD2, 0x1BF2});
        const QString line = HardLines().at(1);
        QCOMPARE(Spelled(line.left(13)), Spelled(word));
        QCOMPARE(line.at(13), QChar(u' '));
        // Cut at 13, not 14: the blank checked just above belongs to kTitleText, which therefore
        // has to begin with it.
        QCOMPARE(line.mid(13), QString::fromUtf16(kTitleText.data(), kTitleText.size()));
    }

    void theLinesFollowTheNoticeStructure()
    {
        // The size is passed along because the view's data need not end in a null.
        const auto piece = [](int i) {
            return QString::fromUtf16(kStartupNotice[i].data(), kStartupNotice[i].size());
        };
        const QStringList lines = HardLines();
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines[2], QString());
        QCOMPARE(lines[3], QString::fromUtf16(kNoticeSentence.data(), kNoticeSentence.size()));
        QCOMPARE(lines[4], QString());
        QCOMPARE(lines[5], piece(0));
        QCOMPARE(lines[6], piece(2));
        // Pieces that share a line are joined with nothing between them, so any blank that parts
        // them must be inside a piece; the checks on how pieces 17, 18 and 21 end hold that in
        // place.
        QCOMPARE(lines[7], piece(4) + piece(5) + piece(6));
        QVERIFY(piece(5).startsWith(QStringLiteral("(*) ")) && piece(6).startsWith(QStringLiteral("(*) ")));
        QVERIFY(piece(4).trimmed().endsWith(u':'));
        // Piece 7 brings its own line break in front, which the split has removed from lines[8],
        // so it is put back for the comparison.
        QCOMPARE(QStringLiteral("\r\n") + lines[8], piece(7));
        QCOMPARE(lines[9], piece(9) + piece(10) + piece(11) + piece(12));
        // Equal to its own upper-case form, so the line holds no small letters.
        QCOMPARE(lines[9], lines[9].toUpper());
        QCOMPARE(lines[10], piece(14) + piece(15));
        QCOMPARE(lines[11], QString());
        QCOMPARE(lines[12], piece(17) + piece(18) + piece(19));
        QVERIFY(piece(17).contains(QStringLiteral("Kelimantra.ttf")) && piece(17).endsWith(u' '));
        QVERIFY(piece(18).endsWith(u' '));
        QCOMPARE(lines[13], QString());
        QCOMPARE(lines[14], piece(21) + piece(22));
        QVERIFY(piece(21).contains(QStringLiteral("Batak-Unicode")) && piece(21).endsWith(QStringLiteral("  ")));
        QCOMPARE(lines[15], QString());
        QCOMPARE(lines[16], QStringLiteral("Press [AGREE] to Continue."));
        QVERIFY(CrLfTextArea(*form->textArea).Text().endsWith(QStringLiteral("\r\n\r\nPress [AGREE] to Continue.")));
    }

    void theCaretStandsAtTheStart()
    {
        QCOMPARE(CrLfTextArea(*form->textArea).SelectionStart(), qsizetype(0));
        QCOMPARE(CrLfTextArea(*form->textArea).SelectionLength(), qsizetype(0));
        form->Key("btA")->Click();
        // Line one already starts with a single U+1BC0. A click that wrote at the end of the text
        // instead would leave U+1C13 as the second unit.
        QCOMPARE(CrLfTextArea(*form->textArea).Text().left(2), Units({0x1BC0, 0x1BC0}));
    }

    void theTextFontAndTitleAreSet()
    {
        QCOMPARE(form->textArea->TextFont().family, QStringLiteral("Kelimantra FreeSerif Medium"));
        QCOMPARE(form->textArea->FontPoints(), 18);
        QCOMPARE(form->textArea->TextFont().family, QStringLiteral("Kelimantra FreeSerif Medium"));
        QCOMPARE(form->textArea->FontPoints(), 18);
        // 18 points at 96 pixels per inch: 18 * 96 / 72 = 24 pixels.
        QCOMPARE(form->textArea->QtView().font().pixelSize(), 24);
        QCOMPARE(form->ShownTitle(), QString::fromUtf16(kWindowTitle.data(), kWindowTitle.size()));
        QVERIFY(form->ShownTitle().contains(QStringLiteral("the Mirong developers")));
        QVERIFY(!form->BatakMode());
    }

    void keyFontsAfterStartup_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("height");
        QTest::newRow("btA, in the start-up list") << "btA" << "Kelimantra FreeSerif Medium" << -19;
        // The sign of the height matters: a negative one is an em height, a positive one a cell
        // height. 19 and -19 are thus different sizes, and this is the one row here with a
        // positive height.
        QTest::newRow("btRiak, last of the list") << "btRiak" << "Kelimantra FreeSerif Medium" << 19;
        QTest::newRow("btYar") << "btYar" << "Kelimantra FreeSerif Medium" << -19;
        QTest::newRow("btSap, a digit") << "btSap" << "Kelimantra FreeSerif Medium" << -19;
        QTest::newRow("btZa, left alone") << "btZa" << "Kelimantra FreeSerif" << -19;
        QTest::newRow("btXa, left alone") << "btXa" << "Kelimantra FreeSerif" << -19;
        QTest::newRow("btQa, disabled") << "btQa" << "Batak-Unicode" << -19;
        QTest::newRow("btVa, disabled") << "btVa" << "Batak-Unicode" << -19;
        QTest::newRow("btFa, disabled") << "btFa" << "Batak-Unicode" << -19;
        QTest::newRow("AGREE") << "Button3" << "Kelimantra FreeSerif" << -27;
        QTest::newRow("About, bold") << "Button1" << "MS Sans Serif" << -13;
        QTest::newRow("Spasi") << "btSpasi" << "Batak-Unicode" << -19;
        QTest::newRow("ENTER, window font") << "btEnter" << "Kelimantra FreeSerif" << -11;
    }
    void keyFontsAfterStartup()
    {
        QFETCH(QString, key);
        QFETCH(QString, family);
        QFETCH(int, height);
        const KeyButton* button = KeyByName(*form, key.toStdString());
        QVERIFY(button);
        QCOMPARE(button->DesignedFont().family, family);
        QCOMPARE(button->DesignedFont().height, height);
        // DesignedFont is what the key was given, font() what Qt draws with; both must name the
        // family. value(0) gives an empty string for an empty list, so that case fails the
        // comparison and does not crash.
        QCOMPARE(button->font().families().value(0), family);
        // Also a check on the other twelve rows, which must not be bold.
        QCOMPARE(button->font().bold(), key == QStringLiteral("Button1"));
    }

    void captionsAfterStartup_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption");
        QTest::newRow("btKa under the composing font") << "btKa" << Units({u'K', u'a', u'/', 0x1BF4});
        QTest::newRow("btI, four blanks") << "btI" << QStringLiteral("I/    ") + QChar(0x1BE4);
        // The caption shows the vowel sign by itself, while line one has no U+1BEE, as the sign
        // was joined to its consonant there.
        QTest::newRow("btPU shows U+1BEE") << "btPU" << QStringLiteral("$U/  ") + QChar(0x1BEE);
        QTest::newRow("btXa") << "btXa" << QStringLiteral("(X)Riak/    ") + QChar(0x1BF9);
        QTest::newRow("btZa") << "btZa" << QStringLiteral("(Z)/") + QChar(0x1BF2);
        QTest::newRow("btSap") << "btSap" << QStringLiteral("0/") + QChar(0x03C2);
        QTest::newRow("btQa keeps its design caption") << "btQa" << "Qa";
        QTest::newRow("btVa keeps its design caption") << "btVa" << "Va";
        QTest::newRow("btFa keeps its design caption") << "btFa" << "Fa";
        QTest::newRow("AGREE") << "Button3" << "AGREE";
        QTest::newRow("Mode") << "Button4" << "Mode: A";
        // The number is the size in points, 18, not the 24 pixels the editor draws with.
        QTest::newRow("Font") << "Button2" << "Font: Kelimantra FreeSerif Medium (18)";
    }
    void captionsAfterStartup()
    {
        QFETCH(QString, key);
        QFETCH(QString, caption);
        QCOMPARE(KeyByName(*form, key.toStdString())->text(), caption);
    }

    void everyComponentStandsAtItsPlace()
    {
        QCOMPARE(form->size(), QSize(1126, 576));
        QCOMPARE(form->pos(), QPoint(114, 193));
        // The table's numbers are compared as they are, so this holds only for a layout at scale
        // 1; tst_smallscreen.cpp covers the scaled one.
        for (const ComponentLayout& row : kComponentLayout) {
            const QString name = QString::fromLatin1(row.id.Name().data(), row.id.Name().size());
            const QWidget* widget = form->findChild<QWidget*>(name);
            QVERIFY2(widget, qPrintable(name));
            QCOMPARE(widget->geometry(), QRect(row.left, row.top, row.width, row.height));
            QCOMPARE(widget->isEnabled(), row.enabled);
        }
        // The font dialog is made when the font button asks for it, opened at
        // the text font; the design gives it a font of its own all the same.
        QCOMPARE(ToQString(kFontDialogFontName), QStringLiteral("Tahoma"));
        QCOMPARE(kFontDialogFontHeight, -11);
    }

    void laterComponentsLieOnTop()
    {
        // The digit keys overlap by a pixel; the later one is drawn above.
        const QList<QWidget*> children = form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // Qt keeps child widgets in stacking order, so a higher index means nearer to the top.
        // childAt then confirms which key a click at such a point reaches.
        QVERIFY(children.indexOf(form->Key("btDua")) > children.indexOf(form->Key("btHij")));
        QCOMPARE(form->childAt(904, 60), form->Key("btDua"));
    }

    void tabOrderRunsFromAgreeToI()
    {
        form->ShowDesigned();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(QApplication::focusWidget(), form->clearButton);

        QStringList order;
        QWidget* w = form->clearButton;
        // The focus chain is a ring that also holds disabled widgets, so btQa is listed although
        // Tab passes it by. The walk ends back at the start or at the window itself; the limit of
        // 100 keeps a chain that misses both from looping forever.
        do {
            order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != form->clearButton && w != form.get() && order.size() < 100);
        order.removeAll(QStringLiteral("qt_scrollarea_viewport")); // the text area's inside
        QCOMPARE(order.size(), 67);
        QCOMPARE(order.mid(0, 4), QStringList({"Button3", "btGa", "btQa", "btKa"}));
        QCOMPARE(order.indexOf("TntMemo1"), 12);
        QCOMPARE(order.last(), QStringLiteral("Button5"));

        // Tab skips the disabled btQa.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The focus widget is asked for anew before each key press, since the first Tab has moved
        // it.
        QCOMPARE(QApplication::focusWidget(), form->Key("btGa"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Key("btKa"));
    }

    void theTextOpensAtItsTopLaidOutAsIfWrittenAtOnce()
    {
        form->ShowDesigned();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const TextAreaEditor& editor = form->textArea->QtView();
        QCOMPARE(editor.cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
        QCOMPARE(editor.verticalScrollBar()->value(), 0);

        // Start-up writes in many steps and lays out once: the lines and the
        // scroll range are those of a plain editor given the text in one go.
        QPlainTextEdit plain;
        // Whatever affects wrapping has to match the real editor: wrap modes, font, size and the
        // scroll bar that is always shown, because it takes width from the text.
        plain.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        plain.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain.setFont(editor.font());
        plain.resize(editor.size());
        plain.setPlainText(editor.toPlainText());
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QCOMPARE(editor.verticalScrollBar()->maximum(), plain.verticalScrollBar()->maximum());
        QCOMPARE(editor.document()->lineCount(), plain.document()->lineCount());
        // lineCount counts wrapped lines, blockCount hard ones. More lines than blocks proves that
        // something wraps, without which the comparison above would say little about the layout.
        QVERIFY(editor.document()->lineCount() > editor.document()->blockCount());
    }

    void theSpaceBarOnAgreeClearsTheText()
    {
        form->ShowDesigned();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The key goes to whichever widget has the focus, which is the AGREE button once the
        // window is shown; the tab order test checks that.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(CrLfTextArea(*form->textArea).Text(), QString());
        QCOMPARE(form->clearButton->text(), QStringLiteral("CLEAR"));
    }
};

// Widgets need a QApplication, which this macro creates; the appless and guiless variants used by
// the text-only tests would not do.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
