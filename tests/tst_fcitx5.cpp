// The Fcitx 5 input method in process (tests/fcitx5harness.h): each style
// types a few words into an input context of Fcitx's test frontend, which
// shows its preedit as Qt's and GTK's do; the preedit, every string committed
// to the program and whether the last key was taken are checked.

#include "fcitx5harness.h"
#include "inputmethodtable.h"

#include <QTest>

namespace {
QString Units(std::initializer_list<char16_t> units)
{
    QString text;
    for (const char16_t unit : units)
        text.append(QChar(unit));
    return text;
}
} // namespace

class TestFcitx5 : public QObject {
    Q_OBJECT

    std::unique_ptr<Fcitx5InProcess> fcitx;

    QString Preedit() { return fcitx->ClientPreedit(); }
    bool Type(const QString& keys) { return fcitx->Type(keys); }
    fcitx::InputContext& Context() { return fcitx->Context(); }
    QStringList& commits() { return fcitx->Commits(); }

    void Use(const QString& inputMethod)
    {
        fcitx->Use(inputMethod);
        QCOMPARE(fcitx->CurrentInputMethod(), inputMethod);
    }

private Q_SLOTS:
    void initTestCase()
    {
        fcitx = std::make_unique<Fcitx5InProcess>();
        QVERIFY(fcitx->Loaded());
    }

    void init() { fcitx->CreateContext(); }
    void cleanup() { fcitx->DestroyContext(); }
    void cleanupTestCase() { fcitx.reset(); }

    // Every style the engine has is an input method of the addon.
    void inputMethodsOfTheAddon()
    {
        for (const QString& name : Fcitx5InProcess::AddonInputMethods()) {
            const fcitx::InputMethodEntry* entry = fcitx->Instance().inputMethodManager().entry(name.toStdString());
            QVERIFY2(entry, qPrintable(name));
            QCOMPARE(entry->addon(), std::string("mirong"));
            QVERIFY(entry->name().rfind("Batak", 0) == 0);
            QVERIFY(!entry->languageCode().empty());
            QCOMPARE(entry->icon(), std::string("mirong-fcitx5"));
        }
    }

    // The table shared with the IBus engine (tests/inputmethodtable.h), and
    // Shift and Ctrl pressed on their own while a word is in the preedit.
    void typing_data()
    {
        QTest::addColumn<QString>("inputMethod");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("committed");
        QTest::addColumn<QString>("preedit");
        QTest::addColumn<bool>("lastTaken");
        for (const InputMethodRow& row : InputMethodTable())
            QTest::newRow(row.name) << row.inputMethod << row.keys << row.committed << row.preedit << row.lastTaken;
        const QString toba = QStringLiteral("mirong-phonetic-toba");
        QTest::newRow("Toba Shift held") << toba << "b +Shift_L Shift+E -Shift_L" << QStringList()
                                         << Units({0x1BC5, 0x1BE9}) << true;
        QTest::newRow("Toba Ctrl held alone") << toba << "b +Control_L" << QStringList() << Units({0x1BC5, 0x1BF2})
                                              << false;
    }
    void typing()
    {
        QFETCH(QString, inputMethod);
        QFETCH(QString, keys);
        QFETCH(QStringList, committed);
        QFETCH(QString, preedit);
        QFETCH(bool, lastTaken);
        Use(inputMethod);
        QCOMPARE(Type(keys), lastTaken);
        QCOMPARE(commits(), committed);
        QCOMPARE(Preedit(), preedit);
    }

    // The word in the preedit reaches the program once when the focus leaves.
    void focusOutCommitsOnce()
    {
        Use(QStringLiteral("mirong-phonetic-toba"));
        Type(QStringLiteral("h o r a s"));
        Context().focusOut();
        QCOMPARE(commits(), QStringList{Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2})});
        Context().focusIn();
        QCOMPARE(Preedit(), QString());
        Type(QStringLiteral("b a space"));
        QCOMPARE(commits().last(), Units({0x1BC5}));
    }

    // A program that shows no preedit of its own: Fcitx's panel shows it,
    // and leaving the field still commits it.
    void focusOutWithoutClientPreedit()
    {
        Context().setCapabilityFlags(fcitx::CapabilityFlags());
        Use(QStringLiteral("mirong-phonetic-toba"));
        Type(QStringLiteral("b a"));
        QCOMPARE(fcitx->PanelPreedit(), Units({0x1BC5}));
        Context().focusOut();
        QCOMPARE(commits(), QStringList{Units({0x1BC5})});
    }

    // Another input method chosen: the word is committed, not lost; and
    // the next of ours in the same field types in its own variety.
    void switchingCommits()
    {
        Use(QStringLiteral("mirong-phonetic-toba"));
        Type(QStringLiteral("b a"));
        Use(QStringLiteral("keyboard-us"));
        QCOMPARE(commits(), QStringList{Units({0x1BC5})});
        Use(QStringLiteral("mirong-phonetic-toba"));
        Type(QStringLiteral("s a space"));
        Use(QStringLiteral("mirong-phonetic-mandailing"));
        Type(QStringLiteral("s a space"));
        QCOMPARE(commits(), (QStringList{Units({0x1BC5}), Units({0x1BD8}), Units({0x1BDA})}));
    }

    // A program that offers its text around the caret: the rules read the
    // text before it as the window's rules read the text area, and rewrite it
    // through a deletion of surrounding text. Without it, the preedit alone.
    void surroundingText_data()
    {
        QTest::addColumn<QString>("inputMethod");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("preedit");
        for (const SurroundingRow& row : SurroundingTable())
            QTest::newRow(row.name) << row.inputMethod << row.offered << row.before << row.keys << row.text
                                    << row.preedit;
    }
    void surroundingText()
    {
        QFETCH(QString, inputMethod);
        QFETCH(bool, offered);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, preedit);
        TextFieldContext field(fcitx->Instance().inputContextManager());
        if (!offered)
            field.setCapabilityFlags(fcitx::CapabilityFlag::Preedit);
        field.focusIn();
        fcitx->Instance().setCurrentInputMethod(&field, inputMethod.toStdString(), true);
        field.SetText(before.toStdU16String());
        Fcitx5InProcess::Type(field, keys);
        QCOMPARE(QString::fromStdU16String(field.Text()), text);
        QCOMPARE(field.Preedit(), preedit);
    }

    // A word typed straight into the text, interrupted and continued: the
    // field reports its text only when it changes, as programs do, so after
    // the interruption the input method reads what Fcitx last heard of it.
    void interruptedWordContinues_data()
    {
        QTest::addColumn<QString>("inputMethod");
        QTest::addColumn<QString>("interruption");
        QTest::addColumn<QString>("begun");
        QTest::addColumn<QString>("continued");
        QTest::addColumn<QString>("word");
        for (const char* interruption : {"focus away and back", "other input method and back", "reset"}) {
            for (const ContinuedWordRow& row : ContinuedWordTable())
                QTest::addRow("%s, %s", row.name, interruption)
                    << row.inputMethod << interruption << row.begun << row.continued << row.word;
        }
    }
    void interruptedWordContinues()
    {
        QFETCH(QString, inputMethod);
        QFETCH(QString, interruption);
        QFETCH(QString, begun);
        QFETCH(QString, continued);
        QFETCH(QString, word);
        TextFieldContext field(fcitx->Instance().inputContextManager());
        field.focusIn();
        fcitx->Instance().setCurrentInputMethod(&field, inputMethod.toStdString(), true);
        field.SetText(u"x ");
        Fcitx5InProcess::Type(field, begun);
        if (interruption == QLatin1String("focus away and back")) {
            field.focusOut();
            field.focusIn();
        } else if (interruption == QLatin1String("other input method and back")) {
            fcitx->Instance().setCurrentInputMethod(&field, "keyboard-us", true);
            fcitx->Instance().setCurrentInputMethod(&field, inputMethod.toStdString(), true);
        } else {
            field.reset();
        }
        Fcitx5InProcess::Type(field, continued);
        QCOMPARE(QString::fromStdU16String(field.Text()), QStringLiteral("x ") + word);
        QCOMPARE(field.Preedit(), QString());
    }

    // A click that only moves the caret (Qt's field tells Fcitx nothing
    // else): the word typed stays where it was typed, Escape and Backspace
    // are the program's again, and the next letter joins the text before the
    // new caret.
    void theWordEndsWhereTheCaretLeaves()
    {
        TextFieldContext field(fcitx->Instance().inputContextManager());
        field.focusIn();
        fcitx->Instance().setCurrentInputMethod(&field, "mirong-phonetic-toba", true);
        field.SetText(Units({0x1BC5, u' '}).toStdU16String());
        Fcitx5InProcess::Type(field, QStringLiteral("h o"));
        QCOMPARE(QString::fromStdU16String(field.Text()), Units({0x1BC5, u' ', 0x1BC2, 0x1BEC}));
        field.MoveCaret(1);
        QVERIFY(!Fcitx5InProcess::Type(field, QStringLiteral("Escape")));
        QVERIFY(!Fcitx5InProcess::Type(field, QStringLiteral("BackSpace")));
        QVERIFY(Fcitx5InProcess::Type(field, QStringLiteral("a")));
        QCOMPARE(QString::fromStdU16String(field.Text()), Units({0x1BC5, 0x1BC0, u' ', 0x1BC2, 0x1BEC}));
        QCOMPARE(field.Preedit(), QString());
    }

    // A click in the program resets the input context. Fcitx's Qt module
    // commits the preedit it shows itself (it says so: ClientUnfocusCommit),
    // GTK's commits nothing: the word reaches the program once either way,
    // and the next word starts anew.
    void resetCommitsTheWordOnce_data()
    {
        QTest::addColumn<bool>("programCommits");
        QTest::addColumn<QStringList>("committed");
        QTest::newRow("GTK's module") << false << QStringList{Units({0x1BC5})};
        QTest::newRow("Qt's module") << true << QStringList();
    }
    void resetCommitsTheWordOnce()
    {
        QFETCH(bool, programCommits);
        QFETCH(QStringList, committed);
        if (programCommits)
            Context().setCapabilityFlags({fcitx::CapabilityFlag::Preedit, fcitx::CapabilityFlag::ClientUnfocusCommit});
        Use(QStringLiteral("mirong-phonetic-toba"));
        Type(QStringLiteral("b a"));
        Context().reset();
        QCOMPARE(commits(), committed);
        QCOMPARE(Preedit(), QString());
        Type(QStringLiteral("g"));
        QCOMPARE(Preedit(), Units({0x1BCE, 0x1BF2}));
    }

    // Fcitx's Qt module takes no text once its window has lost the focus: the
    // word is kept, shown again on the return and committed by the next key.
    void focusOutKeepsTheWordForQt()
    {
        Context().setCapabilityFlags({fcitx::CapabilityFlag::Preedit, fcitx::CapabilityFlag::ClientUnfocusCommit});
        Use(QStringLiteral("mirong-phonetic-toba"));
        Type(QStringLiteral("b a"));
        Context().focusOut();
        QCOMPARE(commits(), QStringList());
        QCOMPARE(Preedit(), QString());
        Context().focusIn();
        QCOMPARE(Preedit(), Units({0x1BC5}));
        Type(QStringLiteral("space"));
        QCOMPARE(commits(), QStringList{Units({0x1BC5})});
    }
};

QTEST_GUILESS_MAIN(TestFcitx5)
#include "tst_fcitx5.moc"
