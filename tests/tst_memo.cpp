// The text area's operations: the text before a position as the typing rules
// read it (CR LF counting two), whole-text reads and writes, Append, and the
// lines word wrap shows. Cases written on CR LF positions reach the text area
// through CrLfTextArea.

#include "crlftextarea.h"
#include "qt/textarea.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

class TestMemo : public QObject {
    Q_OBJECT

    // The text area lives in a widget of the test's, as in the window.
    std::unique_ptr<QWidget> host;
    TextArea* memo = nullptr;

    // Twenty characters of a 20-pixel monospace font fit on a line, give or take.
    void MakeNarrow(int characters = 20)
    {
        memo->SetTextFont(LayoutFont{QStringLiteral("DejaVu Sans Mono"), -20});
        const QFontMetrics metrics(memo->QtView().font());
        memo->VisualLines().Count(); // delivers the pending resize, which places the viewport
        const int chrome = memo->QtView().width() - memo->QtView().viewport()->width();
        memo->QtView().resize(chrome + characters * metrics.horizontalAdvance(u'x') + 2 * 4 + 1, 200);
    }

private slots:
    void init()
    {
        host = std::make_unique<QWidget>();
        memo = new TextArea(host.get(), QStringLiteral("TntMemo1"));
        memo->QtView().resize(400, 200);
    }

    void positionsCountLineBreaksAsTwo_data()
    {
        QTest::addColumn<qsizetype>("position");
        QTest::addColumn<qsizetype>("document");
        // "ab" CR LF "cd" CR LF CR LF "ef": a0 b1 CR2 LF3 c4 d5 CR6 LF7 CR8 LF9 e10 f11 end12
        QTest::newRow("start") << qsizetype(0) << qsizetype(0);
        QTest::newRow("before CR") << qsizetype(2) << qsizetype(2);
        QTest::newRow("between CR and LF") << qsizetype(3) << qsizetype(2);
        QTest::newRow("second line") << qsizetype(4) << qsizetype(3);
        QTest::newRow("empty line") << qsizetype(8) << qsizetype(6);
        QTest::newRow("last line") << qsizetype(10) << qsizetype(7);
        QTest::newRow("end") << qsizetype(12) << qsizetype(9);
        QTest::newRow("past the end") << qsizetype(50) << qsizetype(9);
    }
    void positionsCountLineBreaksAsTwo()
    {
        QFETCH(qsizetype, position);
        QFETCH(qsizetype, document);
        memo->SetText(QStringLiteral("ab\r\ncd\r\n\r\nef"));
        // Counted back from the end, as the typing rules count what they replace.
        QCOMPARE(memo->PositionBefore(9, 12 - position), document);
        if (position != 3 && position != 50) {
            QCOMPARE(memo->TextBefore(document, 100).size(), position);
            QCOMPARE(memo->TextBefore(document, 100), QStringLiteral("ab\r\ncd\r\n\r\nef").left(position));
        }
    }

    void textBeforeReadsAtMostTheCountAsCrLf_data()
    {
        QTest::addColumn<qsizetype>("position");
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QString>("before");
        // "ab" CR LF "cd": a0 b1 break2 c3 d4 end5
        QTest::newRow("the break and a letter") << qsizetype(3) << qsizetype(3) << QStringLiteral("b\r\n");
        QTest::newRow("half the break") << qsizetype(3) << qsizetype(1) << QStringLiteral("\n");
        QTest::newRow("across the break") << qsizetype(4) << qsizetype(4) << QStringLiteral("b\r\nc");
        QTest::newRow("from the start") << qsizetype(0) << qsizetype(4) << QString();
        QTest::newRow("past the end") << qsizetype(50) << qsizetype(4) << QStringLiteral("\r\ncd");
    }
    void textBeforeReadsAtMostTheCountAsCrLf()
    {
        QFETCH(qsizetype, position);
        QFETCH(qsizetype, count);
        QFETCH(QString, before);
        memo->SetText(QStringLiteral("ab\ncd"));
        QCOMPARE(memo->TextBefore(position, count), before);
    }

    void selectionReadsTheSameEitherWay()
    {
        memo->SetText(QStringLiteral("ab\r\ncdef"));
        QTextCursor backward(memo->QtView().document());
        backward.setPosition(5); // after "e"
        backward.setPosition(1, QTextCursor::KeepAnchor);
        memo->QtView().setTextCursor(backward);
        const CrLfTextArea crlf(*memo);
        QCOMPARE(crlf.SelectionStart(), qsizetype(1));
        QCOMPARE(crlf.SelectionLength(), qsizetype(5));
        QCOMPARE(crlf.SelectedText(), QStringLiteral("b\r\ncd"));
    }

    void selTextReplacesTheSelectionAsAStepOfTheHistory()
    {
        memo->QtView().insertPlainText(QStringLiteral("typed")); // an undoable edit
        QVERIFY(memo->QtView().document()->isUndoAvailable());
        memo->Select(1, 3);
        memo->TypeText(QStringLiteral("X\r\nY"));
        const CrLfTextArea crlf(*memo);
        QCOMPARE(crlf.Text(), QStringLiteral("tX\r\nYd"));
        QCOMPARE(crlf.SelectionStart(), qsizetype(5));
        QCOMPARE(memo->SelectionLength(), qsizetype(0));
        // The older step stays on the history, under this one.
        memo->Undo();
        QCOMPARE(memo->Text(), QStringLiteral("typed"));
        memo->Undo();
        QCOMPARE(memo->Text(), QString());
        QVERIFY(!memo->CanUndo());
    }

    void textKeepsEveryCodeUnit()
    {
        // No-break space and the line separator are what Qt's plain-text
        // export would change; the text must come back as it went in.
        const QString text = Units({0x1BC0, 0x00A0, 0x2028, u'a', u'\r', u'\n', 0xD800, 0xDC00, 0x1C00});
        memo->SetText(text);
        QCOMPARE(CrLfTextArea(*memo).Text(), text);
    }

    void textWriteReplacesOnlyWhenDifferent()
    {
        CrLfTextArea crlf(*memo);
        memo->SetText(QStringLiteral("abc\r\ndef"));
        crlf.Select(2, 3);
        memo->SetText(QStringLiteral("abc\r\ndef"));
        QCOMPARE(crlf.SelectionStart(), qsizetype(2));
        QCOMPARE(crlf.SelectionLength(), qsizetype(3));
        // The same text with its break written as the text area holds it, or
        // as a lone CR, is the same text.
        const int steps = memo->QtView().document()->availableUndoSteps();
        for (const QString& same : {QStringLiteral("abc\ndef"), QStringLiteral("abc\rdef")}) {
            memo->SetText(same);
            QCOMPARE(crlf.SelectionStart(), qsizetype(2));
            QCOMPARE(crlf.SelectionLength(), qsizetype(3));
            QCOMPARE(memo->QtView().document()->availableUndoSteps(), steps);
        }

        memo->SetText(QStringLiteral("abc\r\ndefg"));
        QCOMPARE(crlf.Text(), QStringLiteral("abc\r\ndefg"));
        QCOMPARE(crlf.SelectionStart(), qsizetype(0));
        QCOMPARE(crlf.SelectionLength(), qsizetype(0));
    }

    void loneBreaksBecomeCrLf()
    {
        memo->SetText(QStringLiteral("a\rb\nc"));
        QCOMPARE(CrLfTextArea(*memo).Text(), QStringLiteral("a\r\nb\r\nc"));
    }

    void appendAddsALastLine_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty text") << "" << "x" << "x\r\n";
        QTest::newRow("open last line") << "ab" << "x" << "ab\r\nx";
        QTest::newRow("ends with a break") << "ab\r\n" << "x" << "ab\r\nx\r\n";
        QTest::newRow("empty line, open") << "ab" << "" << "ab\r\n";
        QTest::newRow("empty line, empty text") << "" << "" << "\r\n";
        QTest::newRow("empty line after a break") << "ab\r\n" << "" << "ab\r\n\r\n";
    }
    void appendAddsALastLine()
    {
        QFETCH(QString, before);
        QFETCH(QString, line);
        QFETCH(QString, after);
        memo->SetText(before);
        memo->Select(0, before.size() > 1 ? 1 : 0);
        memo->AppendLine(line);
        const CrLfTextArea crlf(*memo);
        QCOMPARE(crlf.Text(), after);
        QCOMPARE(crlf.SelectionStart(), qsizetype(after.size()));
        QCOMPARE(crlf.SelectionLength(), qsizetype(0));
    }

    void countLeavesOutTheLineAfterAFinalBreak_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("count");
        QTest::newRow("empty") << "" << qsizetype(0);
        QTest::newRow("one line") << "ab" << qsizetype(1);
        QTest::newRow("one line and a break") << "ab\r\n" << qsizetype(1);
        QTest::newRow("a break alone") << "\r\n" << qsizetype(1);
        QTest::newRow("two breaks") << "ab\r\n\r\n" << qsizetype(2);
        QTest::newRow("three lines") << "a\r\n\r\nb" << qsizetype(3);
    }
    void countLeavesOutTheLineAfterAFinalBreak()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, count);
        memo->SetText(text);
        QCOMPARE(memo->VisualLines().Count(), count);
    }

    void linesAreTheWrappedPieces()
    {
        MakeNarrow();
        const QString paragraph = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda");
        memo->SetText(QStringLiteral("first\r\n") + paragraph + QStringLiteral("\r\nlast"));

        const qsizetype count = memo->VisualLines().Count();
        QVERIFY2(count >= 5, qPrintable(QString::number(count)));
        QCOMPARE(memo->VisualLines()[0], QStringLiteral("first"));
        QCOMPARE(memo->VisualLines()[count - 1], QStringLiteral("last"));
        QCOMPARE(memo->VisualLines()[count], QString());

        QString joined;
        const QFontMetrics metrics(memo->QtView().font());
        for (qsizetype i = 1; i < count - 1; ++i) {
            const QString line = memo->VisualLines()[i];
            QVERIFY2(metrics.horizontalAdvance(line.trimmed()) <= memo->QtView().viewport()->width(), qPrintable(line));
            if (i < count - 2)
                QVERIFY2(line.endsWith(u' '), qPrintable(line)); // broken at a word boundary
            joined += line;
        }
        QCOMPARE(joined, paragraph);
    }

    void aWrapPointBelongsToTheLineThatStartsThere()
    {
        MakeNarrow();
        memo->SetText(QStringLiteral("alpha beta gamma delta epsilon zeta"));
        const QString second = memo->VisualLines()[1];
        const qsizetype wrap = memo->Text().indexOf(second);
        QVERIFY(wrap > 0);

        const VisualLine atWrap = memo->VisualLineAt(wrap);
        QCOMPARE(atWrap.start, wrap);
        QCOMPARE(atWrap.text, second);
        const VisualLine beforeWrap = memo->VisualLineAt(wrap - 1);
        QCOMPARE(beforeWrap.start, qsizetype(0));
        QCOMPARE(beforeWrap.text, memo->VisualLines()[0]);
    }

    void aLongWordBreaksAnywhere()
    {
        MakeNarrow();
        const QString word(100, u'x');
        memo->SetText(word);
        QVERIFY(memo->VisualLines().Count() >= 4);
        QString joined;
        for (qsizetype i = 0; i < memo->VisualLines().Count(); ++i)
            joined += memo->VisualLines()[i];
        QCOMPARE(joined, word);
    }

    void linesFollowTheWidthAndTheFont()
    {
        MakeNarrow(40);
        memo->SetText(QString(100, u'x'));
        const qsizetype wide = memo->VisualLines().Count();
        memo->QtView().resize(memo->QtView().width() / 2, memo->QtView().height());
        const qsizetype narrow = memo->VisualLines().Count();
        QVERIFY2(narrow > wide, qPrintable(QStringLiteral("%1 %2").arg(wide).arg(narrow)));
        memo->SetTextFont(LayoutFont{memo->TextFont().family, -40});
        QVERIFY(memo->VisualLines().Count() > narrow);
    }

    void readingLinesInOrderStaysInStep()
    {
        // Reading lines one after another reuses the last walk; an edit in
        // between must not leave it pointing at stale paragraphs.
        memo->SetText(QStringLiteral("a\r\nb\r\nc\r\nd"));
        QCOMPARE(memo->VisualLines()[2], QStringLiteral("c"));
        memo->SetCaret(0);
        memo->TypeText(QStringLiteral("z\r\n"));
        QCOMPARE(memo->VisualLines()[2], QStringLiteral("b"));
        QCOMPARE(memo->VisualLines()[3], QStringLiteral("c"));
        QCOMPARE(memo->VisualLines()[0], QStringLiteral("z"));
    }

    void readingLinesFollowsAFontChange()
    {
        // The walk remembers where a line starts; a new font height wraps
        // the text elsewhere, so every later line must be read afresh.
        MakeNarrow(40);
        QStringList paragraphs;
        for (int i = 0; i < 30; ++i)
            paragraphs << QStringLiteral("p%1 ").arg(i) + QString(30 + i % 7 * 9, u'w');
        memo->SetText(paragraphs.join(QStringLiteral("\r\n")));
        const qsizetype read = memo->VisualLines().Count() - 3;
        memo->VisualLines()[read];
        memo->SetTextFont(LayoutFont{memo->TextFont().family, -27});

        QWidget freshHost;
        TextArea* fresh = new TextArea(&freshHost, QStringLiteral("fresh"));
        fresh->SetTextFont(memo->TextFont());
        fresh->QtView().resize(memo->QtView().size());
        fresh->SetText(memo->Text());
        QVERIFY(fresh->VisualLines().Count() > read);
        // From the line read before on, as printing reads them.
        for (qsizetype i = read; i < fresh->VisualLines().Count(); ++i)
            QCOMPARE(memo->VisualLines()[i], fresh->VisualLines()[i]);
        QCOMPARE(memo->VisualLines().Count(), fresh->VisualLines().Count());
    }

    // In a paragraph that wraps, the caret keys keep to the lines shown:
    // Home and Shift+Home go to the start of the caret's line, End to its
    // end, Up to the line above, in the paragraph and not past it.
    void caretKeysFollowTheLinesShown_data()
    {
        QTest::addColumn<QString>("before"); // the paragraphs above the one typed
        QTest::addColumn<QString>("typed");
        QTest::newRow("a word wider than the text area") << QString() << QString(200, u'x');
        QTest::newRow("words") << QString() << QStringLiteral("kata ").repeated(30) + QStringLiteral("akhir");
        QTest::newRow("below another paragraph") << QStringLiteral("ab\r\n") << QString(120, u'y');
    }
    void caretKeysFollowTheLinesShown()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        MakeNarrow();
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        TextAreaEditor& editor = memo->QtView();
        CrLfTextArea crlf(*memo);
        memo->SetText(before);
        crlf.SetCaret(before.size());
        QTest::keyClicks(&editor, typed);
        const qsizetype end = before.size() + typed.size();
        QCOMPARE(crlf.SelectionStart(), end);
        const qsizetype lastLine = crlf.VisualLineAt(end).start;
        const qsizetype lineAbove = crlf.VisualLineAt(lastLine - 1).start;
        QVERIFY2(lineAbove > before.size(), qPrintable(QStringLiteral("%1 %2").arg(lineAbove).arg(lastLine)));

        QTest::keyClick(&editor, Qt::Key_Home);
        QCOMPARE(crlf.SelectionStart(), lastLine);
        QTest::keyClicks(&editor, QStringLiteral("X"));
        QCOMPARE(crlf.Text().indexOf(u'X'), lastLine);
        memo->Undo();
        QCOMPARE(crlf.Text(), before + typed);

        crlf.SetCaret(lastLine);
        QTest::keyClick(&editor, Qt::Key_Up);
        QCOMPARE(crlf.SelectionStart(), lineAbove);
        QTest::keyClick(&editor, Qt::Key_End);
        QCOMPARE(crlf.VisualLineAt(crlf.SelectionStart() - 1).start, lineAbove);
        QVERIFY(crlf.SelectionStart() <= lastLine);

        crlf.SetCaret(end);
        QTest::keyClick(&editor, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(crlf.SelectionStart(), lastLine);
        QCOMPARE(crlf.SelectionLength(), end - lastLine);
    }

    // Each paragraph keeps its marks; the editor draws those of the
    // paragraphs on screen, and they follow the scroll and the edits.
    void marksAreDrawnForTheParagraphsOnScreen()
    {
        using Spans = std::vector<std::pair<qsizetype, qsizetype>>;
        CrLfTextArea crlf(*memo);
        const auto drawn = [&] {
            QCoreApplication::sendPostedEvents();
            Spans spans;
            for (const QTextEdit::ExtraSelection& mark : memo->QtView().extraSelections())
                spans.emplace_back(crlf.ToCrLf(mark.cursor.selectionStart()), crlf.ToCrLf(mark.cursor.selectionEnd()));
            return spans;
        };
        // The paragraphs whose top is on screen.
        const auto onScreen = [this] {
            qsizetype count = 0;
            for (QTextBlock block = memo->QtView().FirstShownBlock(); block.isValid(); block = block.next()) {
                if (memo->QtView().ShownGeometry(block).top() > memo->QtView().viewport()->height())
                    break;
                ++count;
            }
            return count;
        };
        MakeNarrow();
        QStringList lines(100, QStringLiteral("ab xx cd"));
        memo->SetText(lines.join(QStringLiteral("\r\n")));
        memo->MarkSpans([](QStringView paragraph) {
            std::vector<MarkedSpan> spans;
            for (qsizetype at = paragraph.indexOf(u"xx"); at >= 0; at = paragraph.indexOf(u"xx", at + 2))
                spans.push_back({at, 2});
            return spans;
        });
        // Line i is the code units [10 i, 10 i + 8); its mark is [10 i + 3, 10 i + 5).
        Spans marked;
        for (qsizetype line = 0; line < 100; ++line)
            marked.emplace_back(10 * line + 3, 10 * line + 5);
        QCOMPARE(crlf.MarkedSpans(), marked);
        const qsizetype shown = onScreen();
        QVERIFY2(shown > 1 && shown < 50, qPrintable(QString::number(shown)));
        QCOMPARE(drawn(), Spans(marked.begin(), marked.begin() + shown));

        crlf.SetCaret(crlf.Text().size());
        QCOMPARE(drawn(), Spans(marked.end() - onScreen(), marked.end()));

        // The last line's mark goes with its text, the one before it moves.
        crlf.Select(10 * 99 + 3, 2);
        memo->TypeText(QStringLiteral("y"));
        crlf.SetCaret(10 * 98);
        memo->TypeText(QStringLiteral("xx "));
        marked.pop_back();
        marked.back() = {10 * 98 + 0, 10 * 98 + 2};
        marked.emplace_back(10 * 98 + 6, 10 * 98 + 8);
        QCOMPARE(crlf.MarkedSpans(), marked);
        // The last paragraphs are on screen; the lines before 99 are still
        // 10 code units long.
        Spans shownMarks;
        std::copy_if(marked.begin(), marked.end(), std::back_inserter(shownMarks),
                     [&](const auto& span) { return span.first >= 10 * (100 - onScreen()); });
        QCOMPARE(drawn(), shownMarks);
    }

    // Linux programs break lines with LF: a CR on the clipboard would stay in
    // a file saved from the program the text is pasted into.
    void copyPutsTheSelectionWithLf()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("before"));
        memo->SetText(Units({0x1BC0, u'\r', u'\n', 0x1C00}));
        memo->SelectAll();
        memo->CopyToClipboard();
        QCOMPARE(clipboard->text(), Units({0x1BC0, u'\n', 0x1C00}));

        clipboard->setText(QStringLiteral("kept"));
        memo->SetCaret(1);
        memo->CopyToClipboard();
        QCOMPARE(clipboard->text(), QStringLiteral("kept"));
    }
};

QTEST_MAIN(TestMemo)
#include "tst_memo.moc"
