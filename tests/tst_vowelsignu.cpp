// Vowel sign U: under the composing font the code unit just before the
// selection start, on its own shown line, becomes its composed form; under any
// other font U+1BEE goes in at the selection start and the selection stays.

#include "qt/composingfontname.h"
#include "crlftextarea.h"
#include "windowfixture.h"

#include <QTest>

// Cases share one pattern: put text and a caret or selection into the text area, click the btPU
// key, then read text and selection back. Positions go through CrLfTextArea, in which a line break
// counts as two code units, so expected offsets are indexes into the CR LF strings written here.
// Cases that set no font rely on the started window beginning with the composing font.
class TestVowelSignU : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form;
    // Borrowed from form, which owns the window; init must set it again whenever it replaces form,
    // or it would point into the destroyed window.
    TextArea* memo = nullptr;

    // The text goes in before the caret because the caret is an offset into the new text, counted
    // with CR LF as two units.
    void Write(const QString& text, qsizetype caret)
    {
        memo->SetText(text);
        CrLfTextArea(*memo).SetCaret(caret);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so no font,
    // text or selection carries over.
    void init()
    {
        form = MakeStartedWindow();
        memo = form->textArea;
        // The window starts with text of its own; a case that clicks keys without calling Write
        // needs an empty area.
        memo->Clear();
    }

    void theConsonantBeforeTheCaretComposes_data()
    {
        QTest::addColumn<int>("consonant");
        QTest::addColumn<QString>("composed");
        // The code point doubles as the row's name, so a failure shows as, for example, U+1BC0.
        const auto row = [](char16_t lookedFor, const QString& replacement) {
            QTest::addRow("U+%04X", unsigned(lookedFor)) << int(lookedFor) << replacement;
        };
        row(0x1BC0, Units({0x1C23}));
        row(0x1BC2, Units({0x1C1D}));
        row(0x1BF4, Units({0x1C00}));
        row(0x1BC5, Units({0x1C13}));
        row(0x1BC7, Units({0x1C0F}));
        row(0x1BF8, Units({0x1C0E}));
        row(0x1BC9, Units({0x1C0D}));
        row(0x1BCB, Units({0x1C22}));
        row(0x1BCE, Units({0x1C03}));
        row(0x1BD0, Units({0x1C08}));
        row(0x1BD1, Units({0x1C0C}));
        row(0x1BD2, Units({0x1C1B}));
        row(0x1BD4, Units({0x1C15}));
        row(0x1BD6, Units({0x1C0A}));
        row(0x1BD8, Units({0x1C20}));
        row(0x1BDB, Units({0x1C1A}));
        row(0x1BDD, Units({0x1C05}));
        row(0x1BDE, Units({0x1C1C}));
        row(0x1BE0, Units({0x1C09}));
        row(0x1BE2, Units({0x1C17}));
        // These last four have no composed form: the expected result keeps the consonant and puts
        // U+1BEE after it, two units instead of one.
        row(0x1BCD, Units({0x1BCD, 0x1BEE}));
        row(0x1BE3, Units({0x1BE3, 0x1BEE}));
        row(0x1BD7, Units({0x1BD7, 0x1BEE}));
        row(0x1BE1, Units({0x1BE1, 0x1BEE}));
    }
    void theConsonantBeforeTheCaretComposes()
    {
        QFETCH(int, consonant);
        QFETCH(QString, composed);
        // Text around it shows that exactly that one code unit was replaced.
        Write(Units({0x1BD6}) + QChar(consonant) + Units({0x1BEA}), 2);
        form->Key("btPU")->Click();
        QCOMPARE(Spelled(CrLfTextArea(*memo).Text()), Spelled(Units({0x1BD6}) + composed + Units({0x1BEA})));
        // The caret lands behind the result, whatever its length: 1 + 1 = 2 for a composed form, 1
        // + 2 = 3 where U+1BEE was added.
        QCOMPARE(CrLfTextArea(*memo).SelectionStart(), qsizetype(1 + composed.size()));
        QCOMPARE(CrLfTextArea(*memo).SelectionLength(), qsizetype(0));
        QCOMPARE(form->Key("btPU")->text(), QStringLiteral("$U/  ") + QChar(0x1BEE));

        // Right after the composed form a further click changes nothing.
        const QString once = CrLfTextArea(*memo).Text();
        // The unit before the caret is now either a composed form or U+1BEE, and neither composes
        // again.
        form->Key("btPU")->Click();
        QCOMPARE(Spelled(CrLfTextArea(*memo).Text()), Spelled(once));
    }

    // The click must leave text and caret exactly as given, so these rows need no column for an
    // expected result.
    void nothingComposesWithOtherCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("caret");
        QTest::newRow("empty text") << QString() << qsizetype(0);
        QTest::newRow("letter I") << Units({0x1BE4}) << qsizetype(1);
        QTest::newRow("a vowel sign") << Units({0x1BD2, 0x1BEA}) << qsizetype(2);
        QTest::newRow("a blank") << Units({0x1BD2, u' '}) << qsizetype(2);
        QTest::newRow("digit key's code point") << Units({0x03C2}) << qsizetype(1);
        QTest::newRow("U+1BF7") << Units({0x1BF7}) << qsizetype(1);
        QTest::newRow("U+1BF9") << Units({0x1BF9}) << qsizetype(1);
        QTest::newRow("disabled Fa's code point") << Units({0x1B96}) << qsizetype(1);
        // Only the unit before the caret counts; the consonant after it must stay as it is.
        QTest::newRow("start of text before a consonant") << Units({0x1BD2}) << qsizetype(0);
        // Offset 3 lies behind consonant, CR and LF, so the caret opens the second line and the
        // consonant on the first is out of reach.
        QTest::newRow("start of a line after a consonant") << Units({0x1BD2, u'\r', u'\n', 0x1BD2}) << qsizetype(3);
        QTest::newRow("a low surrogate") << Units({0xD800, 0xDC00}) << qsizetype(2);
        // The consonant sits one unit further back; the lookup must stop at the surrogate and not
        // skip over it.
        QTest::newRow("a lone high surrogate") << Units({0x1BD2, 0xD800}) << qsizetype(2);
    }
    void nothingComposesWithOtherCharacters()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, caret);
        Write(text, caret);
        form->Key("btPU")->Click();
        QCOMPARE(Spelled(CrLfTextArea(*memo).Text()), Spelled(text));
        QCOMPARE(CrLfTextArea(*memo).SelectionStart(), caret);
        QCOMPARE(CrLfTextArea(*memo).SelectionLength(), qsizetype(0));
    }

    void theSelectionStaysAfterTheComposedForm()
    {
        // Caret 1 plus length 3 selects the three U+1BC0. Only the unit at index 0 may change, and
        // the selected units remain in the text while the selection collapses to its start.
        Write(Units({0x1BD2, 0x1BC0, 0x1BC0, 0x1BC0}), 1);
        CrLfTextArea(*memo).SetSelectionLength(3);
        form->Key("btPU")->Click();
        QCOMPARE(Spelled(CrLfTextArea(*memo).Text()), Spelled(Units({0x1C1B, 0x1BC0, 0x1BC0, 0x1BC0})));
        QCOMPARE(CrLfTextArea(*memo).SelectionStart(), qsizetype(1));
        QCOMPARE(CrLfTextArea(*memo).SelectionLength(), qsizetype(0));
    }

    void theStartOfAWrappedPieceHasNothingBefore()
    {
        // One paragraph of letters and blanks, wrapped by the text area.
        QString paragraph;
        for (int i = 0; i < 60; ++i)
            paragraph += Units({0x1BD2, 0x1BD2, 0x1BD2, u' '});
        memo->SetText(paragraph);
        // The lines indexed below, [0] and [1], exist only if the paragraph really wrapped.
        QVERIFY(memo->VisualLines().Count() > 1);
        // The paragraph has no line breaks, so the first piece's length, trailing blank included,
        // is also the offset at which the second begins.
        const qsizetype wrap = memo->VisualLines()[0].size();
        QCOMPARE(CrLfTextArea(*memo).Text().at(wrap - 1), QChar(u' '));
        QCOMPARE(CrLfTextArea(*memo).Text().at(wrap), QChar(0x1BD2));

        // One unit into the second piece, its first consonant stands directly before the caret on
        // the same shown line, so it composes.
        CrLfTextArea(*memo).SetCaret(wrap + 1);
        form->Key("btPU")->Click();
        QCOMPARE(CrLfTextArea(*memo).Text().at(wrap), QChar(0x1C1B));

        // At the wrap point itself the line has nothing before the caret.
        const QString before = CrLfTextArea(*memo).Text();
        const qsizetype secondWrap = wrap + memo->VisualLines()[1].size();
        memo->SetText(before.left(secondWrap) + Units({0x1BD2}) + before.mid(secondWrap));
        // The inserted consonant can shift the wrapping, so the start of the third piece is
        // measured again instead of reusing secondWrap.
        const qsizetype lineStart = memo->VisualLines()[0].size() + memo->VisualLines()[1].size();
        CrLfTextArea(*memo).SetCaret(lineStart);
        const QString atWrap = CrLfTextArea(*memo).Text();
        form->Key("btPU")->Click();
        QCOMPARE(Spelled(CrLfTextArea(*memo).Text()), Spelled(atWrap));
    }

    void farIntoALongText()
    {
        // Past code unit 70,000 and past line 10,000: the 16-bit line and
        // column of old would look at one code unit and replace another.
        QString text;
        // 12,000 lines of 6 units make 72,000, so the final consonant's offset exceeds 65,535, the
        // largest 16-bit value.
        for (int i = 0; i < 12000; ++i)
            text += Units({0x1BC0, 0x1BD2, 0x1BEA, 0x1BD6, u'\r', u'\n'});
        text += Units({0x1BC5});
        memo->SetText(text);
        CrLfTextArea(*memo).SetCaret(text.size());
        form->Key("btPU")->Click();
        QCOMPARE(CrLfTextArea(*memo).Text().size(), text.size());
        // Everything before the last unit must be unchanged, which would expose a replacement at a
        // wrong offset.
        QCOMPARE(CrLfTextArea(*memo).Text().chopped(1), text.chopped(1));
        QCOMPARE(CrLfTextArea(*memo).Text().back(), QChar(0x1C13));
        QCOMPARE(CrLfTextArea(*memo).SelectionStart(), qsizetype(text.size()));
    }

    void farIntoALongLine()
    {
        // One line of 9,000 code units, wrapped anywhere by the text area.
        QString line;
        for (int i = 0; i < 3000; ++i)
            line += Units({0x1BD1, 0x1BEA, 0x1BD2});
        memo->SetText(QStringLiteral("\r\n") + line);
        // The 2 skips the leading CR LF. Index 5,001 of the line is 3 × 1,667, the first unit of
        // its group of three, hence U+1BD1 just before the caret.
        const qsizetype caret = 2 + 5002; // after the D of the 1,668th syllable
        QCOMPARE(CrLfTextArea(*memo).Text().at(caret - 1), QChar(0x1BD1));
        CrLfTextArea(*memo).SetCaret(caret);
        form->Key("btPU")->Click();
        QString expected = QStringLiteral("\r\n") + line;
        expected[caret - 1] = QChar(0x1C0C);
        QCOMPARE(CrLfTextArea(*memo).Text(), expected);
        QCOMPARE(CrLfTextArea(*memo).SelectionStart(), caret);
    }

    void anotherFontInsertsTheVowelSign_data()
    {
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("selStart");
        QTest::addColumn<qsizetype>("selLength");
        QTest::addColumn<QString>("after");
        QTest::addColumn<qsizetype>("caret");
        const QString ka = Units({0x1BF4});
        const QString u = Units({0x1BEE});
        // Under the composing font this same consonant would become U+1C00; here it stays and
        // U+1BEE follows it.
        QTest::newRow("without Medium, after KA")
            << "Kelimantra FreeSerif" << ka << qsizetype(1) << qsizetype(0) << ka + u << qsizetype(2);
        QTest::newRow("another font, empty text")
            << "DejaVu Sans" << QString() << qsizetype(0) << qsizetype(0) << u << qsizetype(1);
        // Units 1 and 2 are selected. U+1BEE goes in at index 1 without replacing them, and the
        // caret ends behind it at 2 with nothing selected.
        QTest::newRow("another font, a selection stays")
            << "DejaVu Sans" << Units({0x1BD2, 0x1BC0, 0x1BC0}) << qsizetype(1) << qsizetype(2)
            << Units({0x1BD2, 0x1BEE, 0x1BC0, 0x1BC0}) << qsizetype(2);
    }
    void anotherFontInsertsTheVowelSign()
    {
        QFETCH(QString, fontName);
        QFETCH(QString, text);
        QFETCH(qsizetype, selStart);
        QFETCH(qsizetype, selLength);
        QFETCH(QString, after);
        QFETCH(qsizetype, caret);
        // The font must be in place before the click, since it decides between inserting and
        // composing.
        memo->SetFontFamily(fontName);
        Write(text, selStart);
        CrLfTextArea(*memo).SetSelectionLength(selLength);
        form->Key("btPU")->Click();
        QCOMPARE(Spelled(CrLfTextArea(*memo).Text()), Spelled(after));
        QCOMPARE(CrLfTextArea(*memo).SelectionStart(), caret);
        QCOMPARE(CrLfTextArea(*memo).SelectionLength(), qsizetype(0));
    }

    // The first pair stays U+1BC5 U+1BEE even after the font changes; only the second btBa,
    // clicked under the composing font, turns into U+1C13. Switching fonts must neither rewrite
    // existing text nor move the caret.
    void theCompositionFollowsTheFontOfTheMoment()
    {
        memo->SetFontFamily(QStringLiteral("DejaVu Sans"));
        form->Key("btBa")->Click();
        form->Key("btPU")->Click();
        memo->SetFontFamily(kComposingFontName);
        form->Key("btBa")->Click();
        form->Key("btPU")->Click();
        QCOMPARE(Spelled(CrLfTextArea(*memo).Text()), Spelled(Units({0x1BC5, 0x1BEE, 0x1C13})));
    }
};

// The moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestVowelSignU)
#include "tst_vowelsignu.moc"
