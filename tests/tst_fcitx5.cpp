// The Fcitx 5 input method in process (tests/fcitx5harness.h): each style
// types a few words into an input context of Fcitx's test frontend, which
// shows its preedit as Qt's and GTK's do; the preedit, every string committed
// to the program and whether the last key was taken are checked.

#include "fcitx5harness.h"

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

    // Keys typed one by one: what was committed, what stands in the preedit,
    // and whether the input method took the last key.
    void typing_data()
    {
        QTest::addColumn<QString>("inputMethod");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("committed");
        QTest::addColumn<QString>("preedit");
        QTest::addColumn<bool>("lastTaken");
        const QString toba = QStringLiteral("mirong-phonetic-toba");
        const QString mandailing = QStringLiteral("mirong-phonetic-mandailing");
        const QString keys = QStringLiteral("mirong-keys");
        const QString horas = Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BD8, 0x1BF2});
        QTest::newRow("Toba word in the preedit") << toba << "h o r a s" << QStringList() << horas << true;
        QTest::newRow("Toba space commits") << toba << "h o r a s space" << QStringList{horas} << QString() << false;
        QTest::newRow("Toba two words") << toba << "h o r a s space m a n g a n period"
                                        << QStringList{horas, Units({0x1BD4, 0x1BDD, 0x1BC9, 0x1BF2})} << QString()
                                        << false;
        QTest::newRow("Toba Shift+E") << toba << "b +Shift_L Shift+E -Shift_L" << QStringList()
                                      << Units({0x1BC5, 0x1BE9}) << true;
        QTest::newRow("Toba Ctrl held alone") << toba << "b +Control_L" << QStringList() << Units({0x1BC5, 0x1BF2})
                                              << false;
        QTest::newRow("Toba digit commits") << toba << "b a 1" << QStringList{Units({0x1BC5})} << QString() << false;
        QTest::newRow("Toba Return commits") << toba << "b a Return" << QStringList{Units({0x1BC5})} << QString()
                                             << false;
        QTest::newRow("Toba Tab commits") << toba << "b a Tab" << QStringList{Units({0x1BC5})} << QString() << false;
        QTest::newRow("Toba Ctrl commits") << toba << "b a Control+c" << QStringList{Units({0x1BC5})} << QString()
                                           << false;
        QTest::newRow("Toba x writes nothing") << toba << "x" << QStringList() << QString() << true;
        QTest::newRow("Toba backslash writes the next") << toba << "backslash x" << QStringList() << QStringLiteral("x")
                                                        << true;
        QTest::newRow("Backspace takes a code unit") << toba << "h o BackSpace" << QStringList() << Units({0x1BC2})
                                                     << true;
        QTest::newRow("Backspace then a vowel") << toba << "h o BackSpace a" << QStringList() << Units({0x1BC2, 0x1BC0})
                                                << true;
        QTest::newRow("Backspace on an empty preedit") << toba << "h BackSpace BackSpace BackSpace" << QStringList()
                                                       << QString() << false;
        QTest::newRow("Escape drops the preedit") << toba << "h o Escape" << QStringList() << QString() << true;
        QTest::newRow("Escape on an empty preedit") << toba << "Escape" << QStringList() << QString() << false;
        QTest::newRow("Mandailing horas") << mandailing << "h o r a s space"
                                          << QStringList{Units({0x1BC2, 0x1BEC, 0x1BD2, 0x1BDA, 0x1BF2})} << QString()
                                          << false;
        QTest::newRow("Mandailing buku") << mandailing << "b u k u"
                                         << QStringList() << Units({0x1BC5, 0x1BEE, 0x1BC4, 0x1BE6, 0x1BEE}) << true;
        // The keyboard layout writes each key's character at once, as
        // standard Unicode: k is HA, never the composing font's U+1BF4.
        QTest::newRow("layout keys commit at once") << keys << "k u" << QStringList{Units({0x1BC2}), Units({0x1BEE})}
                                                    << QString() << true;
        QTest::newRow("layout Shift+A") << keys << "Shift+A" << QStringList{Units({0x1BC0})} << QString() << true;
        QTest::newRow("layout unmapped letter") << keys << "a" << QStringList() << QString() << true;
        QTest::newRow("layout key without a standard character") << keys << "x" << QStringList() << QString() << true;
        QTest::newRow("layout keypad digit writes nothing") << keys << "KP_1" << QStringList() << QString() << true;
        QTest::newRow("layout space is the program's") << keys << "space" << QStringList() << QString() << false;
        QTest::newRow("layout Shift+1") << keys << "Shift+exclam" << QStringList() << QString() << false;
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

    // Another input method chosen: the word is committed, not lost.
    void switchingCommits()
    {
        Use(QStringLiteral("mirong-phonetic-toba"));
        Type(QStringLiteral("b a"));
        Use(QStringLiteral("keyboard-us"));
        QCOMPARE(commits(), QStringList{Units({0x1BC5})});
    }

    // A click in the program resets the input context; Qt and GTK commit
    // the preedit they show themselves, so the word goes and is not sent twice.
    void resetDropsThePreedit()
    {
        Use(QStringLiteral("mirong-phonetic-toba"));
        Type(QStringLiteral("b a"));
        Context().reset();
        QCOMPARE(commits(), QStringList());
        QCOMPARE(Preedit(), QString());
        Type(QStringLiteral("g"));
        QCOMPARE(Preedit(), Units({0x1BCE, 0x1BF2}));
    }
};

QTEST_GUILESS_MAIN(TestFcitx5)
#include "tst_fcitx5.moc"
