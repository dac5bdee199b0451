// Batak signs typed in visual order: which sequences are marked and how the
// fixer puts them in the stored order, text needing no change untouched.

#include "core/script/signorder.h"
#include "qt/textdata.h"

#include <QStringList>
#include <QTest>

namespace {
QString Stored(const QString& text)
{
    return ToQString(InStoredOrder(ViewOf(text)));
}

std::vector<SignOrderSpan> Misordered(const QString& text)
{
    return MisorderedSigns(ViewOf(text));
}

QString Spelled(QStringView text)
{
    QStringList units;
    for (QChar unit : text)
        units << QStringLiteral("U+%1").arg(unit.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return units.join(u' ');
}

using Spans = QList<QPair<int, int>>; // start, length
} // namespace

class TestSignOrder : public QObject {
    Q_OBJECT

private slots:
    void fixedAndMarked_data()
    {
        QTest::addColumn<QString>("visual");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Spans>("marked");
        // TA PA pangolat I: "tip" as it looks.
        QTest::newRow("tip") << u"\u1BD6\u1BC7\u1BF2\u1BEA"_qs << u"\u1BD6\u1BEA\u1BC7\u1BF2"_qs << Spans{{0, 4}};
        QTest::newRow("with panongonan") << u"\u1BC2\u1BD4\u1BF3\u1BEB"_qs << u"\u1BC2\u1BEB\u1BD4\u1BF3"_qs
                                         << Spans{{0, 4}};
        QTest::newRow("tompi on both letters") << u"\u1BC4\u1BE6\u1BC4\u1BE6\u1BF2\u1BEE"_qs
                                               << u"\u1BC4\u1BE6\u1BEE\u1BC4\u1BE6\u1BF2"_qs << Spans{{0, 6}};
        // BA NG I: the sign NG before the vowel sign of its syllable.
        QTest::newRow("NG before I") << u"\u1BC5\u1BF0\u1BEA"_qs << u"\u1BC5\u1BEA\u1BF0"_qs << Spans{{0, 3}};
        QTest::newRow("H before E") << u"\u1BC7\u1BF1\u1BE7"_qs << u"\u1BC7\u1BE7\u1BF1"_qs << Spans{{0, 3}};
        QTest::newRow("in a sentence") << u"ok \u1BD6\u1BC7\u1BF2\u1BEA \u1BC5\u1BF0\u1BEA."_qs
                                       << u"ok \u1BD6\u1BEA\u1BC7\u1BF2 \u1BC5\u1BEA\u1BF0."_qs
                                       << Spans{{3, 4}, {8, 3}};
        QTest::newRow("over a line break") << u"\u1BD6\u1BC7\u1BF2\u1BEA\r\n\u1BC5\u1BF0\u1BEA"_qs
                                           << u"\u1BD6\u1BEA\u1BC7\u1BF2\r\n\u1BC5\u1BEA\u1BF0"_qs
                                           << Spans{{0, 4}, {6, 3}};
        // Marked, but with no letter of its own to go to: left as it is.
        QTest::newRow("vowel sign after a lone killer") << u"\u1BF2\u1BEA"_qs << u"\u1BF2\u1BEA"_qs << Spans{{0, 2}};
        QTest::newRow("no letter before the closing one") << u" \u1BC7\u1BF2\u1BEA"_qs << u" \u1BC7\u1BF2\u1BEA"_qs
                                                           << Spans{{1, 3}};
        QTest::newRow("the letter has a vowel already") << u"\u1BD6\u1BEC\u1BC7\u1BF2\u1BEA"_qs
                                                        << u"\u1BD6\u1BEC\u1BC7\u1BF2\u1BEA"_qs << Spans{{2, 3}};
        // Already in stored order: nothing marked, nothing changed.
        QTest::newRow("stored tip") << u"\u1BD6\u1BEA\u1BC7\u1BF2"_qs << u"\u1BD6\u1BEA\u1BC7\u1BF2"_qs << Spans{};
        QTest::newRow("stored NG") << u"\u1BC5\u1BEA\u1BF0"_qs << u"\u1BC5\u1BEA\u1BF0"_qs << Spans{};
        QTest::newRow("horas") << u"\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2"_qs << u"\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2"_qs
                               << Spans{};
        QTest::newRow("composed syllables") << u"\u1C13\u1BF0\u1BF4"_qs << u"\u1C13\u1BF0\u1BF4"_qs << Spans{};
        QTest::newRow("Latin and empty lines") << u"abc\r\n\r\n\uFFFD"_qs << u"abc\r\n\r\n\uFFFD"_qs << Spans{};
        QTest::newRow("empty") << QString() << QString() << Spans{};
    }
    void fixedAndMarked()
    {
        QFETCH(QString, visual);
        QFETCH(QString, stored);
        QFETCH(Spans, marked);
        QCOMPARE(Spelled(Stored(visual)), Spelled(stored));
        Spans found;
        for (const SignOrderSpan& span : Misordered(visual))
            found << QPair<int, int>(int(span.start), int(span.length));
        QCOMPARE(found, marked);
        // What was put right is marked no more, and stays as it is.
        const QString again = Stored(stored);
        QCOMPARE(again, stored);
        if (stored != visual)
            QVERIFY(Misordered(stored).size() < Misordered(visual).size());
    }

    // A text that needs no change comes back as the same code units, however
    // long; the fixer only ever moves signs, never adds or drops one.
    void onlyMovesSigns()
    {
        QString text;
        for (int i = 0; i < 2000; ++i)
            text += QChar(char16_t(0x1BC0 + (i * 7919) % 0x40));
        QString sortedFixed = Stored(text);
        QString sortedText = text;
        std::sort(sortedFixed.begin(), sortedFixed.end());
        std::sort(sortedText.begin(), sortedText.end());
        QCOMPARE(sortedFixed, sortedText);
        const QString stored = Stored(text);
        QCOMPARE(Stored(stored), stored);
    }
};

QTEST_APPLESS_MAIN(TestSignOrder)
#include "tst_signorder.moc"
