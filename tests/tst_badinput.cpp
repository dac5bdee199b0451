// Input the editor must survive without crashing or losing text: huge pastes
// and lines, many lines, surrogates and control characters, odd font names,
// printers that are missing or cannot be opened, and a held-down key. Where
// something cannot be done the user gets a message saying so.

#include "model/physicalkeys.h"
#include "qt/composingfont.h"
#include "qt/messagebox.h"
#include "qt/printer.h"
#include "crlftextarea.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kComposing = QStringLiteral("Kelimantra FreeSerif Medium");
const QString kBreak = QStringLiteral("\r\n");

// Lines of Batak and Latin text, each shorter than a shown line.
QString ManyLines(qsizetype lines, qsizetype lineLength)
{
    QString line;
    for (qsizetype i = 0; i < lineLength; ++i)
        line += i % 3 == 0 ? QChar(char16_t(u'a' + i % 26)) : QChar(char16_t(0x1BC0 + i % 0x20));
    QString text;
    text.reserve(lines * (lineLength + 2));
    for (qsizetype i = 0; i < lines; ++i) {
        if (i > 0)
            text += kBreak;
        text += line;
    }
    return text;
}

} // namespace

class TestBadInput : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form;
    TextArea* memo = nullptr;
    QStringList messages;

    void Press(const char* key, KeyChord chord = {})
    {
        memo->SetFocus();
        SendKey(form->windowHandle(), *FindPhysicalKey(key), chord);
    }

private slots:
    void initTestCase()
    {
#ifdef MIRONG_COMPOSING_FONT_DIR
        RegisterComposingFontIfAbsent({QStringLiteral(MIRONG_COMPOSING_FONT_DIR)});
#endif
        // No CUPS server here: the system has no default printer.
        qputenv("CUPS_SERVER", "/nonexistent-dir/cups.sock");
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        RecordMessages([this](const QString& text) { messages << text; });
    }

    void cleanupTestCase()
    {
        RecordMessages({});
        AnswerFontDialog({});
        PrintToPdf(QString(), 0);
    }

    void init()
    {
        form = MakeStartedWindow();
        memo = form->textArea;
        memo->Clear();
        messages.clear();
        form->ShowDesigned();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        memo->SetFocus();
    }

    void cleanup()
    {
        form.reset();
        QGuiApplication::clipboard()->clear();
    }

    void aTenMegabytePaste()
    {
        const QString text = ManyLines(10 * 1024 * 1024 / 62, 60);
        memo->SetText(QStringLiteral("<>"));
        CrLfTextArea(*memo).SetCaret(1);
        QGuiApplication::clipboard()->setText(text);
        Press("v", {.ctrl = true});
        QCOMPARE(CrLfTextArea(*memo).Text().size(), text.size() + 2);
        QVERIFY(CrLfTextArea(*memo).Text() == u'<' + text + u'>');
        QCOMPARE(CrLfTextArea(*memo).SelectionStart(), text.size() + 1);

        // The keys still write at the caret, and Klip! copies it all, KA in
        // standard Unicode.
        form->Key("btKa")->Click();
        QCOMPARE(CrLfTextArea(*memo).Text().at(text.size() + 1), QChar(0x1BF4));
        form->klipButton->Click();
        QString standard = CrLfTextArea(*memo).Text();
        standard[text.size() + 1] = QChar(0x1BC2);
        QVERIFY(QGuiApplication::clipboard()->text() == standard.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(messages, QStringList{QStringLiteral("sudah dicopy ke Klipboard")});
    }

    void oneLineOfAHundredThousandUnits()
    {
        // Consonants only: vowel sign U finds one before any caret.
        QString line;
        for (int i = 0; i < 100'000; ++i)
            line += QChar(char16_t(i % 2 ? 0x1BC0 : 0x1BC5));
        memo->SetText(line);
        QCOMPARE(CrLfTextArea(*memo).Text(), line);

        // Word wrap breaks it into shown lines that hold every code unit once.
        VisualLineList& lines = memo->VisualLines();
        const qsizetype count = lines.Count();
        QVERIFY(count > 1);
        qsizetype total = 0;
        for (qsizetype i = 0; i < count; ++i)
            total += lines[i].size();
        QCOMPARE(total, line.size());

        // Vowel sign U at the end composes with the last consonant.
        CrLfTextArea(*memo).SetCaret(line.size());
        form->Key("btPU")->Click();
        QCOMPARE(CrLfTextArea(*memo).Text().size(), line.size());
        QCOMPARE(CrLfTextArea(*memo).Text().back(), QChar(0x1C23));
        QCOMPARE(CrLfTextArea(*memo).Text().first(line.size() - 1), line.first(line.size() - 1));

        // At the start of a wrapped piece there is nothing before it on its line.
        const VisualLine second = CrLfTextArea(*memo).VisualLineAt(lines[0].size());
        QCOMPARE(second.start, lines[0].size());
        const QString before = CrLfTextArea(*memo).Text();
        CrLfTextArea(*memo).SetCaret(second.start);
        form->Key("btPU")->Click();
        QCOMPARE(CrLfTextArea(*memo).Text(), before);
        QCOMPARE(CrLfTextArea(*memo).SelectionStart(), second.start);
    }

    void seventyThousandLines()
    {
        const QString text = ManyLines(70'000, 20);
        memo->SetText(text);
        QCOMPARE(memo->VisualLines().Count(), qsizetype(70'000));
        QCOMPARE(memo->VisualLines()[69'999], ManyLines(1, 20));

        // Positions count each break as two, to the very end.
        CrLfTextArea(*memo).SetCaret(text.size());
        QCOMPARE(CrLfTextArea(*memo).SelectionStart(), text.size());
        form->Key("btBa")->Click();
        QCOMPARE(CrLfTextArea(*memo).Text(), text + QChar(0x1BC5));
        form->enterButton->Click();
        QCOMPARE(CrLfTextArea(*memo).Text(), text + QChar(0x1BC5) + kBreak);
        QCOMPARE(CrLfTextArea(*memo).SelectionStart(), text.size() + 3);
        QCOMPARE(memo->VisualLines().Count(), qsizetype(70'000));

        // A selection across thousands of breaks reads back exactly.
        const qsizetype from = 22 * 1000 + 5;
        CrLfTextArea(*memo).Select(from, 22 * 30'000);
        QCOMPARE(CrLfTextArea(*memo).SelectedText(), text.mid(from, 22 * 30'000));
    }

    void vowelSignUNextToSurrogates_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("caret");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<qsizetype>("selStart");
        const QString face = Units({0xD83D, 0xDE00}); // U+1F600, one pair
        const QString a = Units({0x1BC0});
        const QString u = Units({0x1BEE});
        QTest::newRow("after a pair") << kComposing << a + face << qsizetype(3) << a + face << qsizetype(3);
        QTest::newRow("inside a pair") << kComposing << a + face << qsizetype(2) << a + face << qsizetype(2);
        QTest::newRow("after a lone high surrogate")
            << kComposing << a + Units({0xD800}) << qsizetype(2) << a + Units({0xD800}) << qsizetype(2);
        QTest::newRow("after a lone low surrogate")
            << kComposing << Units({0xDC00}) << qsizetype(1) << Units({0xDC00}) << qsizetype(1);
        QTest::newRow("a consonant after a pair")
            << kComposing << face + a << qsizetype(3) << face + Units({0x1C23}) << qsizetype(3);
        QTest::newRow("other font, after a pair")
            << "DejaVu Sans" << a + face << qsizetype(3) << a + face + u << qsizetype(4);
        QTest::newRow("other font, after a lone low surrogate")
            << "DejaVu Sans" << Units({0xDC00}) << qsizetype(1) << Units({0xDC00}) + u << qsizetype(2);
    }
    void vowelSignUNextToSurrogates()
    {
        QFETCH(QString, font);
        QFETCH(QString, text);
        QFETCH(qsizetype, caret);
        QFETCH(QString, expected);
        QFETCH(qsizetype, selStart);
        ChooseFontThroughButton(*form, font, 18);
        memo->SetText(text);
        CrLfTextArea(*memo).SetCaret(caret);
        form->Key("btPU")->Click();
        QCOMPARE(Spelled(CrLfTextArea(*memo).Text()), Spelled(expected));
        QCOMPARE(CrLfTextArea(*memo).SelectionStart(), selStart);
        QCOMPARE(CrLfTextArea(*memo).SelectionLength(), qsizetype(0));
    }

    void controlCharactersInAPaste()
    {
        // NUL stays a character; a lone CR or LF becomes a CR LF line break.
        QGuiApplication::clipboard()->setText(QStringLiteral("a") + QChar(0) + QStringLiteral("b\rc\nd\r\ne"));
        Press("v", {.ctrl = true});
        const QString expected = QStringLiteral("a") + QChar(0) + QStringLiteral("b\r\nc\r\nd\r\ne");
        QCOMPARE(Spelled(CrLfTextArea(*memo).Text()), Spelled(expected));
        QCOMPARE(CrLfTextArea(*memo).SelectionStart(), expected.size());
        QCOMPARE(memo->VisualLines().Count(), qsizetype(4));

        // Every position outside a break reads back the code units of the text.
        for (qsizetype start = 0; start <= expected.size(); ++start) {
            if (start > 0 && expected[start - 1] == u'\r')
                continue;
            CrLfTextArea(*memo).SetCaret(start);
            QCOMPARE(CrLfTextArea(*memo).SelectionStart(), start);
            CrLfTextArea(*memo).SetSelectionLength(expected.size() - start);
            QCOMPARE(Spelled(CrLfTextArea(*memo).SelectedText()), Spelled(expected.mid(start)));
        }
        // A key after the NUL writes exactly there.
        CrLfTextArea(*memo).SetCaret(2);
        form->Key("btGa")->Click();
        QCOMPARE(Spelled(CrLfTextArea(*memo).Text()), Spelled(expected.first(2) + QChar(0x1BCE) + expected.mid(2)));
    }

    void oddFontNames_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("empty") << QString();
        QTest::newRow("one character") << QStringLiteral("K");
        QTest::newRow("1,000 characters") << QString(1000, u'K');
        QTest::newRow("the composing name, then more")
            << kComposing + QString(1000 - kComposing.size(), u' ');
    }
    void oddFontNames()
    {
        QFETCH(QString, family);
        ChooseFontThroughButton(*form, family, 12);
        QCOMPARE(form->fontButton->text(), QStringLiteral("Font:") + family + QStringLiteral("(12)"));
        QCOMPARE(memo->TextFont().family, family);
        QCOMPARE(form->textArea->TextFont().family, family);
        QCOMPARE(form->Key("btGa")->DesignedFont().family, family);

        // Not the composing font: Ka writes U+1BC2 and vowel sign U goes in as itself.
        form->Key("btKa")->Click();
        form->Key("btPU")->Click();
        QCOMPARE(Spelled(CrLfTextArea(*memo).Text()), Spelled(Units({0x1BC2, 0x1BEE})));
        QCOMPARE(form->Key("btKa")->text(), QStringLiteral("Ka/") + QChar(0x1BC2));

        // And back to the composing font, where both rules return.
        ChooseFontThroughButton(*form, kComposing, 18);
        form->Key("btKa")->Click();
        form->Key("btPU")->Click();
        QCOMPARE(Spelled(CrLfTextArea(*memo).Text()), Spelled(Units({0x1BC2, 0x1BEE, 0x1C00})));
    }

    void printWithoutAPrinter_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("no default printer")
            << QString()
            << QString::fromUtf16(u"There is no default printer currently selected\n\n\"Save as PDF\u2026\" in the text's context menu "
            u"(a right click on the text) writes the same pages to a PDF file.");
        QTest::newRow("a printer that cannot be opened")
            << "/nonexistent-dir/x.pdf" << "Printer selected is not valid";
    }
    void printWithoutAPrinter()
    {
        QFETCH(QString, target);
        QFETCH(QString, message);
        PrintToPdf(target, 300);
        memo->SetText(QStringLiteral("ab\r\ncd"));
        form->printButton->Click();
        QCOMPARE(messages, QStringList{message});
        QCOMPARE(CrLfTextArea(*memo).Text(), QStringLiteral("ab\r\ncd"));
        QVERIFY(!PrintJobOpen());

        // The failed job left nothing behind: a good printer prints next.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("lines.pdf"));
        PrintToPdf(pdf, 300);
        form->printButton->Click();
        PrintToPdf(QString(), 0);
        QCOMPARE(messages, QStringList{message});
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    void aThousandRepeatsOfAHeldKey()
    {
        form->modeButton->Click(); // Batak mode
        Press("k");
        for (int i = 1; i < 1000; ++i)
            Press("k", {.autoRepeat = true});
        QCOMPARE(CrLfTextArea(*memo).Text(), QString(1000, QChar(0x1BF4)));
        QCOMPARE(CrLfTextArea(*memo).SelectionStart(), qsizetype(1000));
    }
};

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
