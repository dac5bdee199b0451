// Phonetic Batak typing: Latin keys typed one by one through PhoneticTyper,
// the edits applied to the text before the caret as the text area applies
// them, and the result compared code point by code point.

#include "typing/phoneticrules.h"
#include "typing/phonetictyper.h"

#include <QStringList>
#include <QTest>

namespace {

constexpr int Toba = int(TypingStyle::PhoneticToba);
constexpr int Mandailing = int(TypingStyle::PhoneticMandailing);

QString Text(const char16_t* units)
{
    return QString::fromUtf16(units);
}

// "U+1BC5 U+1BF2" for readable failure messages.
QString Spelled(QStringView text)
{
    QStringList units;
    for (QChar unit : text)
        units << QStringLiteral("U+%1").arg(unit.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return units.join(u' ');
}

// The text before the caret after typing `keys` behind `before`. A key the
// engine leaves to the caller shows as U+FFFD. With `lookBehindOnly` the
// engine sees just as much text as it promises to need.
QString TypedAfter(int style, const QString& before, const QString& keys, bool lookBehindOnly = false)
{
    PhoneticTyper typer;
    QString text = before;
    for (QChar key : keys) {
        const QStringView seen = lookBehindOnly
            ? QStringView(text).right(qsizetype(kPhoneticLookBehind))
            : QStringView(text);
        const std::optional<PhoneticEdit> edit = typer.Type(TypingStyle(style), seen, key.unicode());
        if (!edit) {
            text += QChar(0xFFFD);
            continue;
        }
        text = text.chopped(edit->replaceBefore) + edit->insert;
    }
    return text;
}

void AddCaseColumns()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
}

void Row(const char* name, int style, const QString& before, const QString& keys, const char16_t* expected)
{
    QTest::newRow(name) << style << before << keys << Text(expected);
}

void Row(const char* name, int style, const QString& keys, const char16_t* expected)
{
    Row(name, style, QString(), keys, expected);
}

void AddWords()
{
    AddCaseColumns();
    // The examples of the README.
    Row("ba", Toba, "ba", u"\u1BC5");
    Row("horas", Toba, "horas", u"\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2");
    Row("tangan", Toba, "tangan", u"\u1BD6\u1BDD\u1BC9\u1BF2");
    Row("buku", Toba, "buku", u"\u1BC5\u1BEE\u1BC2\u1BEE");

    // Toba words.
    Row("mauliate", Toba, "mauliate", u"\u1BD4\u1BE5\u1BDE\u1BEA\u1BC0\u1BD6\u1BE7");
    Row("dongan", Toba, "dongan", u"\u1BD1\u1BEC\u1BDD\u1BC9\u1BF2");
    Row("sada", Toba, "sada", u"\u1BD8\u1BD1");
    Row("tolu", Toba, "tolu", u"\u1BD6\u1BEC\u1BDE\u1BEE");
    Row("opat", Toba, "opat", u"\u1BC0\u1BEC\u1BC7\u1BD6\u1BF2");
    Row("lima", Toba, "lima", u"\u1BDE\u1BEA\u1BD4");
    Row("bagas", Toba, "bagas", u"\u1BC5\u1BCE\u1BD8\u1BF2");
    Row("jabu", Toba, "jabu", u"\u1BD0\u1BC5\u1BEE");
    Row("huta", Toba, "huta", u"\u1BC2\u1BEE\u1BD6");
    Row("ompung", Toba, "ompung", u"\u1BC0\u1BEC\u1BD4\u1BF2\u1BC7\u1BEE\u1BF0");
    Row("manghatai", Toba, "manghatai", u"\u1BD4\u1BF0\u1BC2\u1BD6\u1BE4");
    Row("dalihan", Toba, "dalihan", u"\u1BD1\u1BDE\u1BEA\u1BC2\u1BC9\u1BF2");
    Row("tondi", Toba, "tondi", u"\u1BD6\u1BEC\u1BC9\u1BF2\u1BD1\u1BEA");
    Row("batak", Toba, "batak", u"\u1BC5\u1BD6\u1BC2\u1BF2");
    Row("banyak", Toba, "banyak", u"\u1BC5\u1BE0\u1BC2\u1BF2");
    Row("gabe", Toba, "gabe", u"\u1BCE\u1BC5\u1BE7");
    Row("aek", Toba, "aek", u"\u1BC0\u1BC0\u1BE7\u1BC2\u1BF2");
    Row("horas with Caps Lock", Toba, "HORAS", u"\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2");
    Row("two words", Toba, "horas ", u"\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2\uFFFD");

    // Mandailing words.
    Row("M horas", Mandailing, "horas", u"\u1BC2\u1BEC\u1BD2\u1BDA\u1BF2");
    Row("M sada", Mandailing, "sada", u"\u1BDA\u1BD1");
    Row("M tolu", Mandailing, "tolu", u"\u1BD6\u1BEC\u1BDE\u1BEE");
    Row("M opat", Mandailing, "opat", u"\u1BC0\u1BEC\u1BC7\u1BD6\u1BF2");
    Row("M lima", Mandailing, "lima", u"\u1BDE\u1BEA\u1BD4");
    Row("M kahanggi", Mandailing, "kahanggi", u"\u1BC4\u1BE6\u1BC2\u1BF0\u1BCE\u1BEA");
    Row("M anak", Mandailing, "anak", u"\u1BC0\u1BCA\u1BC4\u1BE6\u1BF2");
    Row("M dalihan", Mandailing, "dalihan", u"\u1BD1\u1BDE\u1BEA\u1BC2\u1BCA\u1BF2");
    Row("M mandailing", Mandailing, "mandailing", u"\u1BD4\u1BCA\u1BF2\u1BD1\u1BE4\u1BDE\u1BEA\u1BF0");
    Row("M ompu", Mandailing, "ompu", u"\u1BC0\u1BEC\u1BD4\u1BF2\u1BC7\u1BEE");
    Row("M natoras", Mandailing, "natoras", u"\u1BCA\u1BD6\u1BEC\u1BD2\u1BDA\u1BF2");
    Row("M tondi", Mandailing, "tondi", u"\u1BD6\u1BEC\u1BCA\u1BF2\u1BD1\u1BEA");
    Row("M sipirok", Mandailing, "sipirok", u"\u1BDA\u1BEA\u1BC7\u1BEA\u1BD2\u1BEC\u1BC4\u1BE6\u1BF2");
    Row("M bege", Mandailing, "bege", u"\u1BC5\u1BE9\u1BCE\u1BE9");
    Row("M halak", Mandailing, "halak", u"\u1BC2\u1BDE\u1BC4\u1BE6\u1BF2");
    Row("M banyak", Mandailing, "banyak", u"\u1BC5\u1BE0\u1BC4\u1BE6\u1BF2");
    Row("M dohot", Mandailing, "dohot", u"\u1BD1\u1BEC\u1BC2\u1BEC\u1BD6\u1BF2");
}

} // namespace

class TestPhonetic : public QObject {
    Q_OBJECT

    static void CheckTyping()
    {
        QFETCH(int, style);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QCOMPARE(Spelled(TypedAfter(style, before, keys)), Spelled(expected));
    }

private slots:
    void eachRule_data()
    {
        AddCaseColumns();
        // Consonants come with a pangolat.
        Row("b", Toba, "b", u"\u1BC5\u1BF2");
        Row("c", Toba, "c", u"\u1BE1\u1BF2");
        Row("d", Toba, "d", u"\u1BD1\u1BF2");
        Row("g", Toba, "g", u"\u1BCE\u1BF2");
        Row("h", Toba, "h", u"\u1BC2\u1BF2");
        Row("j", Toba, "j", u"\u1BD0\u1BF2");
        Row("k is HA", Toba, "k", u"\u1BC2\u1BF2");
        Row("l", Toba, "l", u"\u1BDE\u1BF2");
        Row("m", Toba, "m", u"\u1BD4\u1BF2");
        Row("n", Toba, "n", u"\u1BC9\u1BF2");
        Row("p", Toba, "p", u"\u1BC7\u1BF2");
        Row("r", Toba, "r", u"\u1BD2\u1BF2");
        Row("s", Toba, "s", u"\u1BD8\u1BF2");
        Row("t", Toba, "t", u"\u1BD6\u1BF2");
        Row("w", Toba, "w", u"\u1BCB\u1BF2");
        Row("y", Toba, "y", u"\u1BDB\u1BF2");
        Row("consonant after consonant", Toba, "bd", u"\u1BC5\u1BF2\u1BD1\u1BF2");

        // ng and ny.
        Row("ng opening a word", Toba, "ng", u"\u1BDD\u1BF2");
        Row("ny opening a word", Toba, "ny", u"\u1BE0\u1BF2");
        Row("ng after a consonant", Toba, "bng", u"\u1BC5\u1BF2\u1BDD\u1BF2");
        Row("ng after inherent a", Toba, "bang", u"\u1BC5\u1BF0");
        Row("ng after a vowel sign", Toba, "bing", u"\u1BC5\u1BEA\u1BF0");
        Row("ng after letter A", Toba, "ang", u"\u1BC0\u1BF0");
        Row("ng after letter I", Toba, "ing", u"\u1BE4\u1BF0");
        Row("ng after letter U", Toba, "ung", u"\u1BE5\u1BF0");
        Row("ny after a vowel", Toba, "bany", u"\u1BC5\u1BE0\u1BF2");
        Row("g after sign NG", Toba, "bangg", u"\u1BC5\u1BF0\u1BCE\u1BF2");
        Row("ng after a space", Toba, "  ", "ng", u"  \u1BDD\u1BF2");

        // h closing a syllable.
        Row("h after inherent a", Toba, "bah", u"\u1BC5\u1BF1");
        Row("h after a vowel sign", Toba, "bih", u"\u1BC5\u1BEA\u1BF1");
        Row("h after letter A", Toba, "ah", u"\u1BC0\u1BF1");
        Row("h after a consonant", Toba, "bh", u"\u1BC5\u1BF2\u1BC2\u1BF2");
        Row("h after sign NG", Toba, "bangh", u"\u1BC5\u1BF0\u1BC2\u1BF2");
        Row("h after sign H", Toba, "bahh", u"\u1BC5\u1BF1\u1BC2\u1BF2");

        // A vowel in place of the pangolat.
        Row("a after pangolat", Toba, "ba", u"\u1BC5");
        Row("i after pangolat", Toba, "bi", u"\u1BC5\u1BEA");
        Row("u after pangolat", Toba, "bu", u"\u1BC5\u1BEE");
        Row("o after pangolat", Toba, "bo", u"\u1BC5\u1BEC");
        Row("e after pangolat", Toba, "be", u"\u1BC5\u1BE7");
        Row("E after pangolat", Toba, "bE", u"\u1BC5\u1BE9");
        Row("vowel after a typed pangolat", Toba, "qi", u"\u1BEA");
        Row("i after a pangolat of the keys style", Toba, Text(u"\u1BD2\u1BF2"), "i", u"\u1BD2\u1BEA");

        // A vowel after sign NG or H.
        Row("a after NG", Toba, "anga", u"\u1BC0\u1BDD");
        Row("i after NG", Toba, "angi", u"\u1BC0\u1BDD\u1BEA");
        Row("u after NG", Toba, "angu", u"\u1BC0\u1BDD\u1BEE");
        Row("o after NG", Toba, "ango", u"\u1BC0\u1BDD\u1BEC");
        Row("e after NG", Toba, "ange", u"\u1BC0\u1BDD\u1BE7");
        Row("E after NG", Toba, "angE", u"\u1BC0\u1BDD\u1BE9");
        Row("a after H", Toba, "aha", u"\u1BC0\u1BC2");
        Row("i after H", Toba, "ahi", u"\u1BC0\u1BC2\u1BEA");
        Row("u after H", Toba, "ahu", u"\u1BC0\u1BC2\u1BEE");
        Row("o after H", Toba, "aho", u"\u1BC0\u1BC2\u1BEC");
        Row("e after H", Toba, "ahe", u"\u1BC0\u1BC2\u1BE7");
        Row("E after H", Toba, "ahE", u"\u1BC0\u1BC2\u1BE9");
        Row("vowel after sign NG of the keys style", Toba, Text(u"\u1BD4\u1BF0"), "u", u"\u1BD4\u1BDD\u1BEE");

        // A vowel anywhere else.
        Row("a alone", Toba, "a", u"\u1BC0");
        Row("i alone", Toba, "i", u"\u1BE4");
        Row("u alone", Toba, "u", u"\u1BE5");
        Row("o alone", Toba, "o", u"\u1BC0\u1BEC");
        Row("e alone", Toba, "e", u"\u1BC0\u1BE7");
        Row("E alone", Toba, "E", u"\u1BC0\u1BE9");
        Row("vowel after inherent a", Toba, "bai", u"\u1BC5\u1BE4");
        Row("vowel after a vowel sign", Toba, "boa", u"\u1BC5\u1BEC\u1BC0");
        Row("vowel after Latin text", Toba, "ok ", "o", u"ok \u1BC0\u1BEC");
        Row("vowel after panongonan", Toba, "fa", u"\u1BF3\u1BC0");
        Row("vowel after tompi", Toba, "va", u"\u1BE6\u1BC0");

        // Signs of their own.
        Row("q pangolat", Toba, "q", u"\u1BF2");
        Row("f panongonan", Toba, "f", u"\u1BF3");
        Row("v tompi", Toba, "v", u"\u1BE6");
        Row("q after a consonant", Toba, "bq", u"\u1BC5\u1BF2\u1BF2");

        // Letters without a rule write nothing.
        Row("x in Toba", Toba, "bx", u"\u1BC5\u1BF2");
        Row("z", Toba, "z", u"");
        Row("z in Mandailing", Mandailing, "z", u"");

        // Upper case is lower case, but for E.
        Row("B", Toba, "B", u"\u1BC5\u1BF2");
        Row("BA", Toba, "BA", u"\u1BC5");
        Row("BANG", Toba, "BANG", u"\u1BC5\u1BF0");
        Row("BE is BA EE", Toba, "BE", u"\u1BC5\u1BE9");
        Row("M K", Mandailing, "K", u"\u1BC4\u1BE6\u1BF2");
        Row("M X", Mandailing, "bX", u"\u1BC5\u1BE7");

        // Code points the rules do not know count as anywhere else.
        Row("h after the composing font's KA", Toba, Text(u"\u1BF4"), "h", u"\u1BF4\u1BC2\u1BF2");
        Row("h after a composed syllable", Toba, Text(u"\u1C0D"), "h", u"\u1C0D\u1BC2\u1BF2");
        Row("g after NA+pangolat behind a composed syllable", Toba, Text(u"\u1C0D"), "ng",
            u"\u1C0D\u1BDD\u1BF2");

        // Mandailing's own letters.
        Row("M n", Mandailing, "n", u"\u1BCA\u1BF2");
        Row("M s", Mandailing, "s", u"\u1BDA\u1BF2");
        Row("M k", Mandailing, "k", u"\u1BC4\u1BE6\u1BF2");
        Row("M ka", Mandailing, "ka", u"\u1BC4\u1BE6");
        Row("M ki", Mandailing, "ki", u"\u1BC4\u1BE6\u1BEA");
        Row("M h", Mandailing, "h", u"\u1BC2\u1BF2");
        Row("M other consonants as Toba", Mandailing, "bt", u"\u1BC5\u1BF2\u1BD6\u1BF2");
        Row("M ng opening a word", Mandailing, "ng", u"\u1BDD\u1BF2");
        Row("M ny", Mandailing, "ny", u"\u1BE0\u1BF2");
        Row("M ng after a vowel", Mandailing, "ang", u"\u1BC0\u1BF0");
        Row("M h after ka: past the tompi", Mandailing, "kah", u"\u1BC4\u1BE6\u1BF1");
        Row("M ng after ka: past the tompi", Mandailing, "kang", u"\u1BC4\u1BE6\u1BF0");
        Row("M h after k", Mandailing, "kh", u"\u1BC4\u1BE6\u1BF2\u1BC2\u1BF2");
        Row("M ng after Toba NA", Mandailing, Text(u"\u1BC0\u1BC9\u1BF2"), "g", u"\u1BC0\u1BF0");
        Row("Toba leaves Mandailing NA", Toba, Text(u"\u1BC0\u1BCA\u1BF2"), "g", u"\u1BC0\u1BCA\u1BF2\u1BCE\u1BF2");

        // Mandailing's e signs.
        Row("M e after pangolat", Mandailing, "be", u"\u1BC5\u1BE9");
        Row("M x after pangolat", Mandailing, "bx", u"\u1BC5\u1BE7");
        Row("M E after pangolat", Mandailing, "bE", u"\u1BC5\u1BE9");
        Row("M e alone", Mandailing, "e", u"\u1BC0\u1BE9");
        Row("M x alone", Mandailing, "x", u"\u1BC0\u1BE7");
        Row("M e after NG", Mandailing, "ange", u"\u1BC0\u1BDD\u1BE9");
        Row("M x after NG", Mandailing, "angx", u"\u1BC0\u1BDD\u1BE7");
        Row("M e after H", Mandailing, "ahe", u"\u1BC0\u1BC2\u1BE9");
        Row("M x after H", Mandailing, "ahx", u"\u1BC0\u1BC2\u1BE7");
    }
    void eachRule() { CheckTyping(); }

    void words_data() { AddWords(); }
    void words() { CheckTyping(); }

    // Each word again behind text already there: the rules act on the word alone.
    void wordsAfterText_data() { AddWords(); }
    void wordsAfterText()
    {
        QFETCH(int, style);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        const QString before = Text(u"ok \u1BC2\u1BEC\u1BD2\u1BD8\u1BF2  ");
        QCOMPARE(Spelled(TypedAfter(style, before, keys)), Spelled(before + expected));
    }

    // The engine promises to need no more than kPhoneticLookBehind code units.
    void wordsSeeOnlyTheLookBehind_data() { AddWords(); }
    void wordsSeeOnlyTheLookBehind()
    {
        QFETCH(int, style);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        const QString before = Text(u"\u1BD4\u1BE5\u1BDE\u1BEA\u1BC0\u1BD6\u1BE7 ");
        QCOMPARE(Spelled(TypedAfter(style, before, keys, true)), Spelled(before + expected));
    }

    // The caret inside a word: the text after it is not the engine's business.
    void vowelInsertedInsideAWord()
    {
        // "hta" with the caret after h: HA+pangolat | TA.
        const QString before = Text(u"\u1BC2\u1BF2");
        const QString after = Text(u"\u1BD6");
        PhoneticTyper typer;
        const std::optional<PhoneticEdit> edit = typer.Type(TypingStyle::PhoneticToba, before, u'u');
        QVERIFY(edit);
        QCOMPARE(*edit, (PhoneticEdit{1, Text(u"\u1BEE")}));
        QCOMPARE(Spelled(AppliedTo(before, *edit) + after), Spelled(Text(u"\u1BC2\u1BEE\u1BD6")));
    }

    void keysNotTheEnginesPassThrough_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("typed");
        for (int style : {Toba, Mandailing}) {
            const char* name = style == Toba ? "Toba" : "Mandailing";
            for (char16_t typed : {u'0', u'7', u' ', u',', u'.', u'`', u'~', u'<', u'-', u'\r', u'\n', u'\b',
                                   u'\t', u'\x1B', u'\x7F', char16_t(0xE9), char16_t(0x1BC0)})
                QTest::addRow("%s U+%04X", name, unsigned(typed)) << style << int(typed);
        }
        for (char16_t typed : {u'a', u'b', u'E', u'\\', u' '})
            QTest::addRow("keys style U+%04X", unsigned(typed)) << int(TypingStyle::Keys) << int(typed);
    }
    void keysNotTheEnginesPassThrough()
    {
        QFETCH(int, style);
        QFETCH(int, typed);
        PhoneticTyper typer;
        QVERIFY(!typer.Type(TypingStyle(style), Text(u"\u1BC5\u1BF2"), char16_t(typed)));
    }

    void backslashTypesTheNextKeyItself_data()
    {
        AddCaseColumns();
        Row("letter", Toba, "\\a", u"a");
        Row("upper case", Toba, "\\K", u"K");
        Row("after a consonant", Toba, "b\\a", u"\u1BC5\u1BF2a");
        Row("only the next key", Toba, "\\ba", u"b\u1BC0");
        Row("digit", Toba, "\\7", u"7");
        Row("space", Toba, "\\ ", u" ");
        Row("backslash", Toba, "\\\\", u"\\");
        Row("two backslashes then a letter", Toba, "\\\\a", u"\\\u1BC0");
        Row("Mandailing", Mandailing, "\\n", u"n");
        Row("non-ASCII", Toba, Text(u"\\\u00E9"), u"\u00E9");
        // Enter after a backslash stays the caller's and the backslash is gone.
        Row("Enter", Toba, "\\\ra", u"\uFFFD\u1BC0");
    }
    void backslashTypesTheNextKeyItself() { CheckTyping(); }

    void backslashForgotten()
    {
        PhoneticTyper typer;
        QCOMPARE(typer.Type(TypingStyle::PhoneticToba, {}, u'\\'), PhoneticEdit{});
        typer.Reset();
        QCOMPARE(typer.Type(TypingStyle::PhoneticToba, {}, u'a'), (PhoneticEdit{0, Text(u"\u1BC0")}));

        // The keys style in between drops it too.
        QCOMPARE(typer.Type(TypingStyle::PhoneticToba, {}, u'\\'), PhoneticEdit{});
        QVERIFY(!typer.Type(TypingStyle::Keys, {}, u'a'));
        QCOMPARE(typer.Type(TypingStyle::PhoneticToba, {}, u'a'), (PhoneticEdit{0, Text(u"\u1BC0")}));
    }

    // Whatever stands before the caret and whatever is typed, the engine writes
    // standard Unicode Batak (or the typed key itself after a backslash) and
    // never removes more than there is.
    void writesOnlyStandardBatak()
    {
        QList<QString> contexts = {QString(), QStringLiteral("ok "), Text(u"\u1BF4"), Text(u"\u1C0D"),
                                   Text(u"\u1C23\u1BF2")};
        for (char16_t unit = 0x1BC0; unit <= 0x1BFF; ++unit) {
            contexts << QString(QChar(unit)) << Text(u"\u1BC9") + QChar(unit)
                     << QString(QChar(unit)) + QChar(0x1BF2);
        }
        for (int style : {Toba, Mandailing}) {
            for (const QString& context : contexts) {
                for (char16_t typed = 0x20; typed < 0x7F; ++typed) {
                    PhoneticTyper typer;
                    const std::optional<PhoneticEdit> edit = typer.Type(TypingStyle(style), context, typed);
                    if (!edit)
                        continue;
                    const QString where = QStringLiteral("style %1, after %2, typed '%3'")
                                              .arg(style).arg(Spelled(context)).arg(QChar(typed));
                    QVERIFY2(edit->replaceBefore >= 0 && edit->replaceBefore <= context.size(), qPrintable(where));
                    for (QChar unit : edit->insert) {
                        const bool batak = unit.unicode() >= 0x1BC0 && unit.unicode() <= 0x1BF3;
                        QVERIFY2(batak, qPrintable(where + QStringLiteral(" wrote ") + Spelled(edit->insert)));
                    }
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestPhonetic)
#include "tst_phonetic.moc"
