// Standard Unicode and the composed form: both conversions, where the caret
// lands, and the message about characters without a standard form. No window.

#include "core/script/characternames.h"
#include "core/script/keytable.h"
#include "core/script/vowelsignu.h"
#include "qt/standardunicode.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <initializer_list>

namespace {

QString Units(std::initializer_list<char16_t> units)
{
    QString text;
    for (char16_t unit : units)
        text.append(QChar(unit));
    return text;
}

// "U+1BC0 U+000D ..." so that a failure shows which code unit differs.
QString Spelled(const QString& text)
{
    QStringList units;
    for (QChar unit : text)
        units << QStringLiteral("U+") + QString::number(unit.unicode(), 16).toUpper().rightJustified(4, u'0');
    return units.join(u' ');
}

constexpr char16_t U = kVowelSignU;
constexpr char16_t CR = 0x000D;
constexpr char16_t LF = 0x000A;

// Types key presses as the composing font's writer does: each key writes its
// composing code point, vowel sign U joins the code unit before the caret
// (or does nothing), Return breaks the line and a few non-BMP characters are
// pasted in. KA can be typed as HA instead, to show what KA turns into.
class ComposingTypist {
public:
    explicit ComposingTypist(quint32 seed) : random(seed) {}

    // One text and the same keys typed with Ha wherever Ka was pressed.
    std::pair<QString, QString> Type(int presses)
    {
        QString typed;
        QString kaAsHa;
        for (int press = 0; press < presses; ++press) {
            const int choice = random.bounded(int(kKeyTable.size()) + 3);
            if (choice == int(kKeyTable.size())) {
                typed += Units({CR, LF});
                kaAsHa += Units({CR, LF});
            } else if (choice == int(kKeyTable.size()) + 1) {
                typed += QString::fromUcs4(U"\U0001F600");
                kaAsHa += QString::fromUcs4(U"\U0001F600");
            } else if (choice == int(kKeyTable.size()) + 2) {
                // The U key pressed more often, so that most consonants meet it.
                WriteU(typed);
                WriteU(kaAsHa);
            } else {
                const KeyRow& key = kKeyTable[choice];
                if (key.codePoint == U) {
                    WriteU(typed);
                    WriteU(kaAsHa);
                    continue;
                }
                const char16_t written = key.composingCodePoint ? key.composingCodePoint : key.codePoint;
                typed += QChar(written);
                kaAsHa += QChar(key.composingCodePoint ? key.codePoint : written);
            }
        }
        return {typed, kaAsHa};
    }

private:
    static void WriteU(QString& text)
    {
        if (text.isEmpty())
            return;
        if (const std::optional<std::u16string_view> replacement = ComposedReplacement(text.back().unicode())) {
            text.chop(1);
            text += QString::fromUtf16(replacement->data(), qsizetype(replacement->size()));
        }
    }

    QRandomGenerator random;
};

// Any mixture of the code units the conversions care about and a few they do not.
QString RandomText(QRandomGenerator& random, int length)
{
    static const QString alphabet = [] {
        QString units = Units({U, CR, LF, 0xD835, 0xDD38, 0x0041, 0x1C01, 0x1BEA});
        for (const KeyRow& key : kKeyTable) {
            units += QChar(key.codePoint);
            if (key.composingCodePoint)
                units += QChar(key.composingCodePoint);
        }
        for (const ComposeRow& row : kComposeTable)
            units += row.replacement.front();
        return units;
    }();
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet[random.bounded(int(alphabet.size()))];
    return text;
}

} // namespace

class TestStandardUnicode : public QObject {
    Q_OBJECT

private slots:
    // composed: text as the composing font writes it; standard: what it
    // becomes; composedAgain: what the standard text turns back into.
    void toStandard_data()
    {
        QTest::addColumn<QString>("composed");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<int>("withoutStandardForm");
        QTest::addColumn<QString>("composedAgain");
        const auto both = [](const char* name, const QString& composed, const QString& standard,
                             int withoutStandardForm = 0) {
            QTest::newRow(name) << composed << standard << withoutStandardForm << composed;
        };

        // Every row of the composition table that has a code point of its own.
        both("A+U", Units({0x1C23}), Units({0x1BC0, U}));
        both("HA+U", Units({0x1C1D}), Units({0x1BC2, U}));
        both("BA+U", Units({0x1C13}), Units({0x1BC5, U}));
        both("PA+U", Units({0x1C0F}), Units({0x1BC7, U}));
        both("PA-2+U", Units({0x1C0E}), Units({0x1BF8, U}), 1);
        both("NA+U", Units({0x1C0D}), Units({0x1BC9, U}));
        both("WA+U", Units({0x1C22}), Units({0x1BCB, U}));
        both("GA+U", Units({0x1C03}), Units({0x1BCE, U}));
        both("JA+U", Units({0x1C08}), Units({0x1BD0, U}));
        both("DA+U", Units({0x1C0C}), Units({0x1BD1, U}));
        both("RA+U", Units({0x1C1B}), Units({0x1BD2, U}));
        both("MA+U", Units({0x1C15}), Units({0x1BD4, U}));
        both("southern TA+U", Units({0x1C0A}), Units({0x1BD6, U}));
        both("SA+U", Units({0x1C20}), Units({0x1BD8, U}));
        both("YA+U", Units({0x1C1A}), Units({0x1BDB, U}));
        both("NGA+U", Units({0x1C05}), Units({0x1BDD, U}));
        both("LA+U", Units({0x1C1C}), Units({0x1BDE, U}));
        both("NYA+U", Units({0x1C09}), Units({0x1BE0, U}));
        both("NDA+U", Units({0x1C17}), Units({0x1BE2, U}));
        // The rows the font has no composed code point for keep their U.
        both("PAKPAK WA+U", Units({0x1BCD, U}), Units({0x1BCD, U}));
        both("MBA+U", Units({0x1BE3, U}), Units({0x1BE3, U}));
        both("northern TA+U", Units({0x1BD7, U}), Units({0x1BD7, U}));
        both("CA+U", Units({0x1BE1, U}), Units({0x1BE1, U}));

        // KA and HA are one code point in standard Unicode; it comes back as HA.
        QTest::newRow("KA") << Units({0x1BF4}) << Units({0x1BC2}) << 0 << Units({0x1BC2});
        QTest::newRow("KA+U") << Units({0x1C00}) << Units({0x1BC2, U}) << 0 << Units({0x1C1D});
        both("HA", Units({0x1BC2}), Units({0x1BC2}));

        // Only the table's consonants compose, only with the U right after them.
        both("consonant not in the table, U", Units({0x1B96, U}), Units({0x1B96, U}));
        both("vowel sign I, U", Units({0x1BEA, U}), Units({0x1BEA, U}));
        both("U at the start", Units({U, 0x1BC5}), Units({U, 0x1BC5}));
        both("U alone", Units({U}), Units({U}));
        both("consonant at the end", Units({0x1BC0, 0x1BC5}), Units({0x1BC0, 0x1BC5}));
        both("two consonants, U", Units({0x1BC5, 0x1C13}), Units({0x1BC5, 0x1BC5, U}));
        both("a second U stays", Units({0x1C13, U}), Units({0x1BC5, U, U}));
        both("consonant, sign, U", Units({0x1BC5, 0x1BE7, U}), Units({0x1BC5, 0x1BE7, U}));
        both("Lepcha outside the table", Units({0x1C01, 0x1C24}), Units({0x1C01, 0x1C24}));
        both("Latin text", QStringLiteral("Horas!"), QStringLiteral("Horas!"));
        both("empty", QString(), QString());

        // Characters without a standard form are kept and counted.
        both("three unassigned", Units({0x1BF7, 0x1BF8, 0x1BF9}), Units({0x1BF7, 0x1BF8, 0x1BF9}), 3);
        both("unassigned among syllables", Units({0x1BF9, 0x1C13, 0x1BF9}),
             Units({0x1BF9, 0x1BC5, U, 0x1BF9}), 2);

        // Line breaks stay and part nothing that composes.
        QTest::newRow("CR LF between syllables")
            << Units({0x1C13, CR, LF, 0x1C00, LF, 0x1BF4, CR})
            << Units({0x1BC5, U, CR, LF, 0x1BC2, U, LF, 0x1BC2, CR}) << 0
            << Units({0x1C13, CR, LF, 0x1C1D, LF, 0x1BC2, CR});
        both("U after a line break", Units({0x1BC5, CR, LF, U}), Units({0x1BC5, CR, LF, U}));

        // Surrogates pass through untouched, paired or alone.
        both("non-BMP after a syllable", Units({0x1C13, 0xD83D, 0xDE00}),
             Units({0x1BC5, U, 0xD83D, 0xDE00}));
        both("non-BMP between consonant and U", Units({0x1BC5, 0xD835, 0xDD38, U}),
             Units({0x1BC5, 0xD835, 0xDD38, U}));
        both("non-BMP then U", Units({0xD835, 0xDD38, U}), Units({0xD835, 0xDD38, U}));
        both("lone high surrogate", Units({0xD800, 0x1C13}), Units({0xD800, 0x1BC5, U}));
        both("lone low surrogate at the end", Units({0x1C0F, 0xDC00}), Units({0x1BC7, U, 0xDC00}));
    }
    void toStandard()
    {
        QFETCH(QString, composed);
        QFETCH(QString, standard);
        QFETCH(int, withoutStandardForm);
        const StandardText converted = ToStandardUnicode(composed);
        QCOMPARE(Spelled(converted.text), Spelled(standard));
        QCOMPARE(converted.withoutStandardForm, withoutStandardForm);
    }

    void toComposed_data() { toStandard_data(); }
    void toComposed()
    {
        QFETCH(QString, standard);
        QFETCH(QString, composedAgain);
        QCOMPARE(Spelled(ToComposedForm(standard)), Spelled(composedAgain));
    }

    // Text typed with the composing font comes back whole, except that every
    // KA comes back as HA.
    void typedTextSurvivesTheRoundTrip()
    {
        ComposingTypist typist(20240611);
        for (int text = 0; text < 500; ++text) {
            const auto [typed, kaAsHa] = typist.Type(1 + text % 40);
            const StandardText standard = ToStandardUnicode(typed);
            QCOMPARE(Spelled(ToComposedForm(standard.text)), Spelled(kaAsHa));
            // The composed form is already composed.
            QCOMPARE(Spelled(ToComposedForm(typed)), Spelled(typed));
        }
    }

    // Whatever the text, its standard form comes back exactly through the
    // composed form, and converting twice changes nothing more.
    void standardTextSurvivesTheRoundTrip()
    {
        QRandomGenerator random(7);
        for (int text = 0; text < 2000; ++text) {
            const QString any = RandomText(random, 1 + text % 30);
            const QString standard = ToStandardUnicode(any).text;
            QCOMPARE(Spelled(ToStandardUnicode(standard).text), Spelled(standard));
            QCOMPARE(Spelled(ToStandardUnicode(ToComposedForm(standard)).text), Spelled(standard));
            const QString composed = ToComposedForm(any);
            QCOMPARE(Spelled(ToComposedForm(composed)), Spelled(composed));
        }
    }

    void caretKeepsItsCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("toStandard");
        QTest::addColumn<qsizetype>("oldPosition");
        QTest::addColumn<qsizetype>("newPosition");
        const QString syllables = Units({0x1C13, 0x1BC0, 0x1C00}); // -> BA U A HA U
        QTest::newRow("standard: start") << syllables << true << qsizetype(0) << qsizetype(0);
        QTest::newRow("standard: after a syllable") << syllables << true << qsizetype(1) << qsizetype(2);
        QTest::newRow("standard: after a letter") << syllables << true << qsizetype(2) << qsizetype(3);
        QTest::newRow("standard: end") << syllables << true << qsizetype(3) << qsizetype(5);
        QTest::newRow("standard: past the end") << syllables << true << qsizetype(9) << qsizetype(5);
        QTest::newRow("standard: before the start") << syllables << true << qsizetype(-1) << qsizetype(0);
        QTest::newRow("standard: KA alone") << Units({0x1BF4, 0x1BF4}) << true << qsizetype(1) << qsizetype(1);
        QTest::newRow("standard: inside a surrogate pair")
            << Units({0x1C13, 0xD83D, 0xDE00, 0x1C13}) << true << qsizetype(2) << qsizetype(3);
        QTest::newRow("standard: after CR LF")
            << Units({0x1C13, CR, LF, 0x1C13}) << true << qsizetype(3) << qsizetype(4);

        const QString letters = Units({0x1BC5, U, 0x1BC0, 0x1BC2, U}); // -> BU A HU
        QTest::newRow("composed: start") << letters << false << qsizetype(0) << qsizetype(0);
        QTest::newRow("composed: between consonant and U") << letters << false << qsizetype(1) << qsizetype(1);
        QTest::newRow("composed: after the U") << letters << false << qsizetype(2) << qsizetype(1);
        QTest::newRow("composed: after a letter") << letters << false << qsizetype(3) << qsizetype(2);
        QTest::newRow("composed: before the last U") << letters << false << qsizetype(4) << qsizetype(3);
        QTest::newRow("composed: end") << letters << false << qsizetype(5) << qsizetype(3);
        QTest::newRow("composed: past the end") << letters << false << qsizetype(6) << qsizetype(3);
        QTest::newRow("composed: U kept by a consonant without its own code point")
            << Units({0x1BE3, U, 0x1BC5}) << false << qsizetype(2) << qsizetype(2);
    }
    void caretKeepsItsCharacter()
    {
        QFETCH(QString, text);
        QFETCH(bool, toStandard);
        QFETCH(qsizetype, oldPosition);
        QFETCH(qsizetype, newPosition);
        const UnicodeForm to = toStandard ? UnicodeForm::Standard : UnicodeForm::Composed;
        QCOMPARE(PositionAfterConversion(text, oldPosition, to), newPosition);
    }

    // Everything before the caret is converted just as it is on its own:
    // the caret has the same text in front of it before and after.
    void caretHasTheSameTextInFront()
    {
        QRandomGenerator random(11);
        for (int text = 0; text < 300; ++text) {
            const QString any = RandomText(random, 1 + text % 20);
            const QString standard = ToStandardUnicode(any).text;
            const QString composed = ToComposedForm(any);
            for (qsizetype old = 0; old <= any.size(); ++old) {
                const qsizetype inStandard = PositionAfterConversion(any, old, UnicodeForm::Standard);
                QCOMPARE(Spelled(standard.left(inStandard)), Spelled(ToStandardUnicode(any.left(old)).text));
                const qsizetype inComposed = PositionAfterConversion(any, old, UnicodeForm::Composed);
                const bool splitsASyllable = old > 0 && old < any.size() && any[old] == QChar(U)
                                             && ComposedReplacement(any[old - 1].unicode()).value_or(std::u16string_view()).size() == 1;
                if (splitsASyllable)
                    QCOMPARE(inComposed, PositionAfterConversion(any, old + 1, UnicodeForm::Composed));
                else
                    QCOMPARE(Spelled(composed.left(inComposed)), Spelled(ToComposedForm(any.left(old))));
            }
        }
    }

    void messageNamesTheCharactersAndTheirKeys_data()
    {
        QTest::addColumn<QString>("composed");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << Units({0x1C13, 0x1BF4}) << QString();
        QTest::newRow("one") << Units({0x1BC0, 0x1BF8})
                             << QStringLiteral("1 character has no standard Unicode form and was left as it is: "
                                               "U+1BF8, written by the key Pa.2. "
                                               "Other programs may show it as an empty box or not at all.");
        QTest::newRow("PA-2 with U") << Units({0x1C0E})
                                     << QStringLiteral("1 character has no standard Unicode form and was left as it is: "
                                                       "U+1BF8, written by the key Pa.2. "
                                                       "Other programs may show it as an empty box or not at all.");
        QTest::newRow("several") << Units({0x1BF9, 0x1BF7, CR, LF, 0x1BF9})
                                 << QStringLiteral("3 characters have no standard Unicode form and were left as they are: "
                                                   "U+1BF7, written by the key ^U; "
                                                   "U+1BF9 (2\u00D7), written by the keys Riak and (X)Riak. "
                                                   "Other programs may show them as empty boxes or not at all.");
    }
    void messageNamesTheCharactersAndTheirKeys()
    {
        QFETCH(QString, composed);
        QFETCH(QString, message);
        QCOMPARE(NoStandardFormMessage(ToStandardUnicode(composed)), message);
    }

    // A key that writes an unassigned code point either has a standard form
    // under other fonts (KA) or is named in kWithoutStandardForm.
    void everyUnassignedCharacterIsAccountedFor()
    {
        for (const CharacterName& character : kCharacterNames) {
            if (!character.name.starts_with("(unassigned"))
                continue;
            const bool hasStandardForm = std::any_of(kKeyTable.begin(), kKeyTable.end(), [&](const KeyRow& key) {
                return key.composingCodePoint == character.codePoint;
            });
            const bool listed = std::find(kWithoutStandardForm.begin(), kWithoutStandardForm.end(),
                                          character.codePoint) != kWithoutStandardForm.end();
            QVERIFY2(hasStandardForm != listed, qPrintable(QString::number(character.codePoint, 16)));
        }
        for (char16_t codePoint : kWithoutStandardForm) {
            QVERIFY(std::any_of(kKeyTable.begin(), kKeyTable.end(),
                                [&](const KeyRow& key) { return key.codePoint == codePoint; }));
        }
    }
};

QTEST_GUILESS_MAIN(TestStandardUnicode)
#include "tst_standardunicode.moc"
