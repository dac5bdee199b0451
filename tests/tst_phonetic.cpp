// Phonetic Batak typing: Latin keys typed one by one through PhoneticTyper,
// the edits applied to the text before the caret as the text area applies
// them, and the result compared code point by code point.

#include "core/typing/phoneticrules.h"
#include "core/typing/phonetictyper.h"
#include "qt/textdata.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

namespace {

// Replays Latin keys through PhoneticTyper and checks the Batak text they leave, for five
// varieties. The rule tables fill rows of style, text before the caret, keys and expected text;
// TypedAfter plays a row's keys through one typer and applies each returned edit, and both texts
// are compared spelled out as code units. The same rows run again in capitals, behind other text
// and with a shortened view of the text. Further tests check single edits, keys the engine
// declines and the pending backslash, and sweep many contexts and random key sequences for rules
// that hold whatever is typed. A data function must declare its columns before it adds rows.
constexpr int Toba = int(TypingStyle::PhoneticToba);
constexpr int Mandailing = int(TypingStyle::PhoneticMandailing);
constexpr int Karo = int(TypingStyle::PhoneticKaro);
constexpr int Simalungun = int(TypingStyle::PhoneticSimalungun);
constexpr int Pakpak = int(TypingStyle::PhoneticPakpak);
// The sweeps loop over this list, so a variety left out of it escapes them. TypingStyle::Keys is
// absent because the typer returns no edit at all for it.
constexpr int kVarieties[] = {Toba, Mandailing, Karo, Simalungun, Pakpak};

// Pass only values of kVarieties: the default branch gives the name Pakpak to anything that is not
// one of the four cases above it.
const char* NameOf(int style)
{
    switch (style) {
    case Toba:
        return "Toba";
    case Mandailing:
        return "Mandailing";
    case Karo:
        return "Karo";
    case Simalungun:
        return "Simalungun";
    default:
        return "Pakpak";
    }
}

// Reads up to the terminating zero and copies, so a literal cannot carry U+0000, and the result
// does not depend on the array it came from.
QString Text(const char16_t* units)
{
    return QString::fromUtf16(units);
}

// "U+1BC5 U+1BF2" for readable failure messages.
QString Spelled(QStringView text)
{
    QStringList units;
    // The number is padded to four hex digits, so "a" shows as U+0061. arg writes hex digits in
    // lower case, hence the toUpper.
    for (QChar unit : text)
        units << QStringLiteral("U+%1").arg(unit.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return units.join(u' ');
}

// The text before the caret after typing `keys` behind `before`. A key the
// engine leaves to the caller shows as U+FFFD. With `lookBehindOnly` the
// engine sees just as much text as it promises to need.
QString TypedAfter(int style, const QString& before, const QString& keys, bool lookBehindOnly = false)
{
    // One typer serves all the keys, because a pending backslash lives in it between two calls.
    // With a new typer per key, the "a" of backslash, a would come out as Batak.
    PhoneticTyper typer;
    QString text = before;
    for (QChar key : keys) {
        // Built anew for each key, since the text changes below and a view of the old text must
        // not outlive it. A text shorter than the look-behind is passed whole.
        const QStringView seen = lookBehindOnly
            ? QStringView(text).right(qsizetype(kPhoneticLookBehind))
            : QStringView(text);
        const std::optional<PhoneticEdit> edit = typer.Type(TypingStyle(style), ViewOf(seen), key.unicode());
        // No edit and an empty edit are different answers: the first means the key is not the
        // engine's, the second that it was taken and wrote nothing. The marker stays in the text,
        // so the next key sees it before the caret and starts a new syllable.
        if (!edit) {
            text += QChar(0xFFFD);
            continue;
        }
        // Removal comes first and is counted in code units back from the caret. Toba "hu": h
        // leaves U+1BC2 U+1BF2, u returns {1, U+1BEE}, so the pangolat goes and U+1BC2 U+1BEE
        // remains. chopped needs a count from 0 to the size of the text.
        text = text.chopped(edit->replaceBefore) + ToQString(edit->insert);
    }
    return text;
}

// Call it once in a data function, before the first row. The types and order must match what Row
// streams, and the names must match the QFETCH lines in the tests.
void AddCaseColumns()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
}

// The variety goes into the row's tag, so tables of several varieties can share one data function:
// the two "pedah" words stay apart as "Karo pedah" and "Pakpak pedah".
void Row(const char* name, int style, const QString& before, const QString& keys, const char16_t* expected)
{
    QTest::addRow("%s %s", NameOf(style), name) << style << before << keys << Text(expected);
}

// The short form for an empty text before the caret. The number of arguments alone picks between
// the two overloads.
void Row(const char* name, int style, const QString& keys, const char16_t* expected)
{
    Row(name, style, QString(), keys, expected);
}

// ---- one table per variety: each rule alone -------------------------------

void TobaRules()
{
    const int s = Toba;
    // Consonants come with the pangolat.
    Row("b", s, "b", u"\u1BC5\u1BF2");
    Row("c", s, "c", u"\u1BE1\u1BF2");
    Row("d", s, "d", u"\u1BD1\u1BF2");
    Row("g", s, "g", u"\u1BCE\u1BF2");
    Row("h", s, "h", u"\u1BC2\u1BF2");
    Row("j", s, "j", u"\u1BD0\u1BF2");
    Row("k is HA", s, "k", u"\u1BC2\u1BF2");
    Row("l", s, "l", u"\u1BDE\u1BF2");
    Row("m", s, "m", u"\u1BD4\u1BF2");
    Row("n", s, "n", u"\u1BC9\u1BF2");
    Row("p", s, "p", u"\u1BC7\u1BF2");
    Row("r", s, "r", u"\u1BD2\u1BF2");
    Row("s", s, "s", u"\u1BD8\u1BF2");
    Row("t", s, "t", u"\u1BD6\u1BF2");
    Row("w", s, "w", u"\u1BCB\u1BF2");
    Row("y", s, "y", u"\u1BDB\u1BF2");
    // Only a vowel takes a pangolat away, so the first consonant keeps its own when another
    // consonant follows.
    Row("consonant after consonant", s, "bd", u"\u1BC5\u1BF2\u1BD1\u1BF2");
    // The vowel signs, in place of the pangolat.
    Row("a", s, "ba", u"\u1BC5");
    Row("e is EE", s, "be", u"\u1BC5\u1BE9");
    Row("x is E", s, "bx", u"\u1BC5\u1BE7");
    Row("i", s, "bi", u"\u1BC5\u1BEA");
    Row("u", s, "bu", u"\u1BC5\u1BEE");
    Row("o", s, "bo", u"\u1BC5\u1BEC");
    // The typer is new and has seen no keys here, so the pangolat has to be recognised from the
    // text alone and not from anything remembered about earlier keys.
    Row("vowel after a pangolat of the keys style", s, Text(u"\u1BD2\u1BF2"), "i", u"\u1BD2\u1BEA");
    // A vowel elsewhere is a syllable of its own.
    Row("a alone", s, "a", u"\u1BC0");
    Row("i alone", s, "i", u"\u1BE4");
    Row("u alone", s, "u", u"\u1BE5");
    Row("o alone", s, "o", u"\u1BC0\u1BEC");
    Row("e alone", s, "e", u"\u1BC0\u1BE9");
    Row("x alone", s, "x", u"\u1BC0\u1BE7");
    // After "ba" the text is a bare U+1BC5, which already carries its a. There is no pangolat left
    // to replace, so i becomes the letter U+1BE4 and not the sign U+1BEA.
    Row("vowel after inherent a", s, "bai", u"\u1BC5\u1BE4");
    Row("vowel after a vowel sign", s, "boa", u"\u1BC5\u1BEC\u1BC0");
    Row("vowel after Latin text", s, "ok ", "o", u"ok \u1BC0\u1BEC");
    Row("vowel after panongonan", s, "fa", u"\u1BF3\u1BC0");
    Row("vowel after tompi", s, "va", u"\u1BE6\u1BC0");
    // This row and the next show that a pangolat gives way only right behind a consonant. In "bqi"
    // the q adds a second pangolat, so i finds a pangolat before the last one, leaves both and
    // writes its own letter.
    Row("vowel after a lone pangolat", s, "qi", u"\u1BF2\u1BE4");
    Row("vowel after a doubled pangolat", s, "bqi", u"\u1BC5\u1BF2\u1BF2\u1BE4");
    // ng and ny.
    Row("ng opening a word", s, "ng", u"\u1BDD\u1BF2");
    Row("ny opening a word", s, "ny", u"\u1BE0\u1BF2");
    Row("ng after a consonant", s, "bng", u"\u1BC5\u1BF2\u1BDD\u1BF2");
    // Step by step: "ba" leaves U+1BC5, n adds U+1BC9 U+1BF2, and g takes those two back and
    // writes the sign U+1BF0, because an open syllable stands before them. Without one, as in "ng"
    // or "bng", g writes the letter U+1BDD with its pangolat.
    Row("ng after inherent a", s, "bang", u"\u1BC5\u1BF0");
    Row("ng after letter A", s, "ang", u"\u1BC0\u1BF0");
    Row("ng after letter I", s, "ing", u"\u1BE4\u1BF0");
    Row("ny after a vowel", s, "bany", u"\u1BC5\u1BE0\u1BF2");
    // The n was used up by the first g, so the second g finds nothing to join and is an ordinary
    // consonant.
    Row("g after sign NG", s, "bangg", u"\u1BC5\u1BF0\u1BCE\u1BF2");
    Row("ng after a space", s, "  ", "ng", u"  \u1BDD\u1BF2");
    // U+1BCA is not the letter this variety writes for n, so g must not join it.
    Row("ng leaves Mandailing NA", s, Text(u"\u1BC0\u1BCA\u1BF2"), "g", u"\u1BC0\u1BCA\u1BF2\u1BCE\u1BF2");
    // No final h: h after a vowel is HA with the pangolat.
    Row("h after inherent a", s, "bah", u"\u1BC5\u1BC2\u1BF2");
    Row("h after a vowel sign", s, "beh", u"\u1BC5\u1BE9\u1BC2\u1BF2");
    // A vowel after the sign NG or H.
    Row("a after NG", s, "anga", u"\u1BC0\u1BDD");
    // The sign is turned back into a letter when a vowel shows that it opens the next syllable:
    // "ang" is U+1BC0 U+1BF0, then e replaces U+1BF0 with U+1BDD and adds U+1BE9.
    Row("e after NG", s, "ange", u"\u1BC0\u1BDD\u1BE9");
    Row("x after NG", s, "angx", u"\u1BC0\u1BDD\u1BE7");
    Row("u after NG of the keys style", s, Text(u"\u1BD4\u1BF0"), "u", u"\u1BD4\u1BDD\u1BEE");
    // Toba typing does not close a syllable with U+1BF1 itself, but the text may hold one, and a
    // vowel turns it into this variety's letter for h.
    Row("a after H of the keys style", s, Text(u"\u1BC0\u1BF1"), "a", u"\u1BC0\u1BC2");
    Row("o after H of the keys style", s, Text(u"\u1BC0\u1BF1"), "o", u"\u1BC0\u1BC2\u1BEC");
    // Signs of their own.
    Row("q pangolat", s, "q", u"\u1BF2");
    Row("f panongonan", s, "f", u"\u1BF3");
    Row("v tompi", s, "v", u"\u1BE6");
    Row("q after a consonant", s, "bq", u"\u1BC5\u1BF2\u1BF2");
    // A killer must not follow a vowel sign, so the key is taken and dropped. randomKeySequences
    // checks the same order over whole sequences.
    Row("q after a vowel sign writes nothing", s, "biq", u"\u1BC5\u1BEA");
    Row("f after a vowel sign writes nothing", s, "bof", u"\u1BC5\u1BEC");
    // The empty result also proves that the key was taken: a declined key would show as U+FFFD.
    Row("z writes nothing", s, "z", u"");
}

// What sets this variety apart is k, written as two code units, U+1BC4 U+1BE6, before the
// pangolat. The vowel and ng rules therefore have to accept a tompi between the letter and what
// follows it.
void MandailingRules()
{
    const int s = Mandailing;
    Row("h is MANDAILING HA", s, "h", u"\u1BC4\u1BF2");
    Row("k is MANDAILING HA and tompi", s, "k", u"\u1BC4\u1BE6\u1BF2");
    Row("n", s, "n", u"\u1BCA\u1BF2");
    Row("s", s, "s", u"\u1BDA\u1BF2");
    Row("other consonants as Toba", s, "bdtgc", u"\u1BC5\u1BF2\u1BD1\u1BF2\u1BD6\u1BF2\u1BCE\u1BF2\u1BE1\u1BF2");
    Row("ka", s, "ka", u"\u1BC4\u1BE6");
    Row("ki", s, "ki", u"\u1BC4\u1BE6\u1BEA");
    Row("e is EE", s, "be", u"\u1BC5\u1BE9");
    Row("x is E", s, "bx", u"\u1BC5\u1BE7");
    Row("i u o", s, "bibubo", u"\u1BC5\u1BEA\u1BC5\u1BEE\u1BC5\u1BEC");
    Row("e alone", s, "e", u"\u1BC0\u1BE9");
    Row("x alone", s, "x", u"\u1BC0\u1BE7");
    Row("ng opening a word", s, "ng", u"\u1BDD\u1BF2");
    Row("ny", s, "ny", u"\u1BE0\u1BF2");
    Row("ng after a vowel", s, "ang", u"\u1BC0\u1BF0");
    // After "kan" the text is U+1BC4 U+1BE6 U+1BCA U+1BF2. Once the n is taken back the last code
    // unit is the tompi, and the syllable still has to count as open for the sign U+1BF0.
    Row("ng after ka: past the tompi", s, "kang", u"\u1BC4\u1BE6\u1BF0");
    Row("no final h", s, "kah", u"\u1BC4\u1BE6\u1BC4\u1BF2");
    Row("a after H of the keys style", s, Text(u"\u1BC0\u1BF1"), "a", u"\u1BC0\u1BC4");
    Row("e after NG", s, "ange", u"\u1BC0\u1BDD\u1BE9");
    Row("q is pangolat", s, "q", u"\u1BF2");
}

// The killer is U+1BF3 here, e and x have changed places against Toba, and h closes a syllable as
// U+1BF1. Two pairs of consonants, nd and mb, join into one letter.
void KaroRules()
{
    const int s = Karo;
    Row("h is A", s, "h", u"\u1BC0\u1BF3");
    Row("ha", s, "ha", u"\u1BC0");
    Row("hi", s, "hi", u"\u1BC0\u1BEB");
    Row("k is HA", s, "k", u"\u1BC2\u1BF3");
    Row("b is KARO BA", s, "b", u"\u1BC6\u1BF3");
    Row("t is NORTHERN TA", s, "t", u"\u1BD7\u1BF3");
    Row("c", s, "c", u"\u1BE1\u1BF3");
    // Eleven keys give eleven letters, each with its killer; the two literals join into one
    // string. The run holds neither "nd" nor "mb", which would join.
    Row("other consonants as Toba", s, "dgjlmnprswy",
        u"\u1BD1\u1BF3\u1BCE\u1BF3\u1BD0\u1BF3\u1BDE\u1BF3\u1BD4\u1BF3\u1BC9\u1BF3\u1BC7\u1BF3\u1BD2\u1BF3"
        u"\u1BD8\u1BF3\u1BCB\u1BF3\u1BDB\u1BF3");
    // n first writes U+1BC9 U+1BF3; d then replaces both with U+1BE2 U+1BF3. The joined letter has
    // a killer again, so a following vowel acts on it as on any consonant.
    Row("nd is NDA", s, "nd", u"\u1BE2\u1BF3");
    Row("nda", s, "nda", u"\u1BE2");
    Row("mb is MBA", s, "mb", u"\u1BE3\u1BF3");
    Row("mbe", s, "mbe", u"\u1BE3\u1BE7");
    Row("no NYA", s, "ny", u"\u1BC9\u1BF3\u1BDB\u1BF3");
    Row("e is E", s, "pe", u"\u1BC7\u1BE7");
    Row("x is EE", s, "px", u"\u1BC7\u1BE9");
    Row("i is KARO I", s, "pi", u"\u1BC7\u1BEB");
    Row("u is the sign O", s, "pu", u"\u1BC7\u1BEC");
    Row("o is KARO O", s, "po", u"\u1BC7\u1BED");
    Row("e alone", s, "e", u"\u1BC0\u1BE7");
    Row("o alone", s, "o", u"\u1BC0\u1BED");
    Row("killer is panongonan", s, "q", u"\u1BF3");
    Row("final h", s, "pah", u"\u1BC7\u1BF1");
    // "pah" ends in the sign U+1BF1. The next vowel shows that h opened a syllable, so the sign
    // becomes U+1BC0, the letter this variety writes for h, and a adds nothing more.
    Row("a after final h is A", s, "paha", u"\u1BC7\u1BC0");
    Row("i after final h is A with KARO I", s, "pahi", u"\u1BC7\u1BC0\u1BEB");
    Row("ng after a vowel", s, "pang", u"\u1BC7\u1BF0");
    Row("vowel after NG", s, "pangu", u"\u1BC7\u1BDD\u1BEC");
    // Karo writes U+1BF3 itself, yet a vowel must also remove U+1BF2, since the text before the
    // caret may come from another style.
    Row("vowel after a pangolat of another variety", s, Text(u"\u1BC7\u1BF2"), "a", u"\u1BC7");
}

// Most letters have forms of their own here, and the sign for u depends on the letter before it,
// which no other table shows.
void SimalungunRules()
{
    const int s = Simalungun;
    Row("a is SIMALUNGUN A", s, "a", u"\u1BC1");
    Row("h", s, "h", u"\u1BC3\u1BF3");
    Row("p", s, "p", u"\u1BC8\u1BF3");
    Row("w", s, "w", u"\u1BCC\u1BF3");
    Row("g", s, "g", u"\u1BCF\u1BF3");
    Row("r", s, "r", u"\u1BD3\u1BF3");
    Row("m", s, "m", u"\u1BD5\u1BF3");
    Row("s", s, "s", u"\u1BD9\u1BF3");
    Row("y", s, "y", u"\u1BDC\u1BF3");
    Row("l", s, "l", u"\u1BDF\u1BF3");
    Row("t is SOUTHERN TA", s, "t", u"\u1BD6\u1BF3");
    Row("other consonants as Toba", s, "bdjkn", u"\u1BC5\u1BF3\u1BD1\u1BF3\u1BD0\u1BF3\u1BC2\u1BF3\u1BC9\u1BF3");
    Row("e is EE", s, "pe", u"\u1BC8\u1BE9");
    Row("x is E", s, "px", u"\u1BC8\u1BE7");
    Row("i is KARO I", s, "pi", u"\u1BC8\u1BEB");
    Row("u", s, "pu", u"\u1BC8\u1BEE");
    Row("u after SA", s, "su", u"\u1BD9\u1BEF");
    // Only U+1BD9, the letter s writes here, takes U+1BEF. The Toba letter U+1BD8 gets the
    // ordinary U+1BEE even under this style.
    Row("u after Toba SA", s, Text(u"\u1BD8\u1BF3"), "u", u"\u1BD8\u1BEE");
    Row("o", s, "po", u"\u1BC8\u1BEC");
    Row("o alone", s, "o", u"\u1BC1\u1BEC");
    Row("e alone", s, "e", u"\u1BC1\u1BE9");
    Row("i alone", s, "i", u"\u1BE4");
    Row("killer is panongonan", s, "q", u"\u1BF3");
    Row("final h", s, "pah", u"\u1BC8\u1BF1");
    Row("a after final h is SIMALUNGUN HA", s, "paha", u"\u1BC8\u1BC3");
    Row("u after final h", s, "pahu", u"\u1BC8\u1BC3\u1BEE");
    Row("ng", s, "pang", u"\u1BC8\u1BF0");
    Row("ny", s, "ny", u"\u1BE0\u1BF3");
}

// Final h works as in Karo, but the killer is U+1BF2 as in Toba, and c and s write the same letter
// U+1BD8.
void PakpakRules()
{
    const int s = Pakpak;
    Row("h is A", s, "h", u"\u1BC0\u1BF2");
    Row("ha", s, "ha", u"\u1BC0");
    Row("k is HA", s, "k", u"\u1BC2\u1BF2");
    Row("t is NORTHERN TA", s, "t", u"\u1BD7\u1BF2");
    Row("w is PAKPAK WA", s, "w", u"\u1BCD\u1BF2");
    Row("c is SA", s, "c", u"\u1BD8\u1BF2");
    Row("other consonants as Toba", s, "bmns", u"\u1BC5\u1BF2\u1BD4\u1BF2\u1BC9\u1BF2\u1BD8\u1BF2");
    Row("e is PAKPAK E", s, "pe", u"\u1BC7\u1BE8");
    Row("x is EE", s, "px", u"\u1BC7\u1BE9");
    Row("i u o as Toba", s, "pipupo", u"\u1BC7\u1BEA\u1BC7\u1BEE\u1BC7\u1BEC");
    Row("e alone", s, "e", u"\u1BC0\u1BE8");
    Row("killer is pangolat", s, "q", u"\u1BF2");
    Row("final h", s, "pah", u"\u1BC7\u1BF1");
    Row("a after final h is A", s, "paha", u"\u1BC7\u1BC0");
    Row("ny", s, "ny", u"\u1BE0\u1BF2");
    Row("ng", s, "pang", u"\u1BC7\u1BF0");
}

// Published examples, then words of our own.
void Words()
{
    // The e cannot become a sign on the first letter, which already has its a, so it brings a
    // second U+1BC0 to carry U+1BE9; k then adds U+1BC2 U+1BF2.
    Row("aek (water)", Toba, "aek", u"\u1BC0\u1BC0\u1BE9\u1BC2\u1BF2");
    Row("laklak (bark book)", Toba, "laklak", u"\u1BDE\u1BC2\u1BF2\u1BDE\u1BC2\u1BF2");
    Row("kam", Karo, "kam", u"\u1BC2\u1BD4\u1BF3");
    Row("pedah", Karo, "pedah", u"\u1BC7\u1BE7\u1BD1\u1BF1");
    Row("podah", Simalungun, "podah", u"\u1BC8\u1BEC\u1BD1\u1BF1");
    Row("sampe", Mandailing, "sampe", u"\u1BDA\u1BD4\u1BF2\u1BC7\u1BE9");
    Row("pedah", Pakpak, "pedah", u"\u1BC7\u1BE8\u1BD1\u1BF1");

    Row("ba", Toba, "ba", u"\u1BC5");
    Row("horas", Toba, "horas", u"\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2");
    // The sign NG lives for one key only: "tang" is U+1BD6 U+1BF0, the next a makes it U+1BD6
    // U+1BDD, and n adds its letter and pangolat.
    Row("tangan", Toba, "tangan", u"\u1BD6\u1BDD\u1BC9\u1BF2");
    Row("buku", Toba, "buku", u"\u1BC5\u1BEE\u1BC2\u1BEE");
    Row("mauliate", Toba, "mauliate", u"\u1BD4\u1BE5\u1BDE\u1BEA\u1BC0\u1BD6\u1BE9");
    Row("dongan", Toba, "dongan", u"\u1BD1\u1BEC\u1BDD\u1BC9\u1BF2");
    Row("ompung", Toba, "ompung", u"\u1BC0\u1BEC\u1BD4\u1BF2\u1BC7\u1BEE\u1BF0");
    Row("manghatai", Toba, "manghatai", u"\u1BD4\u1BF0\u1BC2\u1BD6\u1BE4");
    Row("tondi", Toba, "tondi", u"\u1BD6\u1BEC\u1BC9\u1BF2\u1BD1\u1BEA");
    Row("banyak", Toba, "banyak", u"\u1BC5\u1BE0\u1BC2\u1BF2");
    Row("gabe", Toba, "gabe", u"\u1BCE\u1BC5\u1BE9");
    // The engine declines the space, so TypedAfter marks it with U+FFFD.
    Row("two words", Toba, "horas ", u"\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2\uFFFD");

    Row("horas", Mandailing, "horas", u"\u1BC4\u1BEC\u1BD2\u1BDA\u1BF2");
    // The first g closes the syllable with U+1BF0 and the second opens a new one, whose pangolat i
    // replaces with its sign.
    Row("kahanggi", Mandailing, "kahanggi", u"\u1BC4\u1BE6\u1BC4\u1BF0\u1BCE\u1BEA");
    Row("anak", Mandailing, "anak", u"\u1BC0\u1BCA\u1BC4\u1BE6\u1BF2");
    Row("mandailing", Mandailing, "mandailing", u"\u1BD4\u1BCA\u1BF2\u1BD1\u1BE4\u1BDE\u1BEA\u1BF0");
    Row("sipirok", Mandailing, "sipirok", u"\u1BDA\u1BEA\u1BC7\u1BEA\u1BD2\u1BEC\u1BC4\u1BE6\u1BF2");
    Row("dohot", Mandailing, "dohot", u"\u1BD1\u1BEC\u1BC4\u1BEC\u1BD6\u1BF2");

    // Only the part before the hyphen is typed, as the engine leaves the hyphen to the caller.
    Row("mejuah-juah", Karo, "mejuah", u"\u1BD4\u1BE7\u1BD0\u1BEC\u1BC0\u1BF1");
    Row("ndube", Karo, "ndube", u"\u1BE2\u1BEC\u1BC6\u1BE7");
    Row("tembe", Karo, "tembe", u"\u1BD7\u1BE7\u1BE3\u1BE7");
    Row("kuta", Karo, "kuta", u"\u1BC2\u1BEC\u1BD7");
    Row("rumah", Karo, "rumah", u"\u1BD2\u1BEC\u1BD4\u1BF1");
    Row("sitik", Karo, "sitik", u"\u1BD8\u1BEB\u1BD7\u1BEB\u1BC2\u1BF3");

    Row("horas", Simalungun, "horas", u"\u1BC3\u1BEC\u1BD3\u1BD9\u1BF3");
    // Both signs for u in one word: U+1BEF after the letter of s, U+1BEE after the letter of g.
    Row("sunggul", Simalungun, "sunggul", u"\u1BD9\u1BEF\u1BF0\u1BCF\u1BEE\u1BDF\u1BF3");
    Row("rumah", Simalungun, "rumah", u"\u1BD3\u1BEE\u1BD5\u1BF1");
    Row("anak", Simalungun, "anak", u"\u1BC1\u1BC9\u1BC2\u1BF3");

    Row("dairi", Pakpak, "dairi", u"\u1BD1\u1BE4\u1BD2\u1BEA");
    Row("cibal", Pakpak, "cibal", u"\u1BD8\u1BEA\u1BC5\u1BDE\u1BF2");
    Row("tuhan", Pakpak, "tuhan", u"\u1BD7\u1BEE\u1BC0\u1BC9\u1BF2");
}

// Declares the columns itself, so a data function calls only this. A row added to any of these
// tables must also hold with its keys in capitals, behind other text and within the look-behind.
// Rows for the backslash are kept elsewhere: in capitals, an escaped "a" would give "A".
void AddAllRules()
{
    AddCaseColumns();
    TobaRules();
    MandailingRules();
    KaroRules();
    SimalungunRules();
    PakpakRules();
    Words();
}

// The gap from U+1BF4 to U+1BFB and everything from U+1C00 on are refused, so the composing font's
// KA and the composed syllables count as failures when the engine writes them.
bool IsStandardBatak(char16_t unit)
{
    return (unit >= 0x1BC0 && unit <= 0x1BF3) || (unit >= 0x1BFC && unit <= 0x1BFF);
}

// The first place where a vowel sign follows a killer or a killer a vowel
// sign; -1 for none.
qsizetype MisorderedSign(QStringView text)
{
    // Neighbours are compared in pairs, so an empty text or a single code unit gives -1. Two
    // killers in a row are allowed, as "bq" writes them.
    for (qsizetype i = 1; i < text.size(); ++i) {
        const char16_t before = text[i - 1].unicode();
        const char16_t after = text[i].unicode();
        if ((batak::IsKiller(before) && batak::IsVowelSign(after))
            || (batak::IsVowelSign(before) && batak::IsKiller(after)))
            return i;
    }
    return -1;
}

} // namespace

// Qt Test runs each private slot once per row of the slot named like it with _data added.
// CheckTyping stands outside the slots, so it is not run as a test itself.
class TestPhonetic : public QObject {
    Q_OBJECT

    static void CheckTyping()
    {
        // A failed QCOMPARE returns from this function only, not from the slot that called it, so
        // the call has to be the last thing a slot does.
        QFETCH(int, style);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QCOMPARE(Spelled(TypedAfter(style, before, keys)), Spelled(expected));
    }

private slots:
    void toba_data() { AddCaseColumns(); TobaRules(); }
    void toba() { CheckTyping(); }
    void mandailing_data() { AddCaseColumns(); MandailingRules(); }
    void mandailing() { CheckTyping(); }
    void karo_data() { AddCaseColumns(); KaroRules(); }
    void karo() { CheckTyping(); }
    void simalungun_data() { AddCaseColumns(); SimalungunRules(); }
    void simalungun() { CheckTyping(); }
    void pakpak_data() { AddCaseColumns(); PakpakRules(); }
    void pakpak() { CheckTyping(); }
    void words_data() { AddCaseColumns(); Words(); }
    void words() { CheckTyping(); }

    // Capitals never change a letter: every case above again, in capitals.
    void capitals_data() { AddAllRules(); }
    void capitals()
    {
        QFETCH(int, style);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QCOMPARE(Spelled(TypedAfter(style, before, keys.toUpper())), Spelled(expected));
    }

    // Each case again behind text already there: the rules act on the word alone.
    void afterText_data() { AddAllRules(); }
    void afterText()
    {
        QFETCH(int, style);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        // The text ends in a pangolat and two spaces. A rule that looked past spaces would let a
        // first vowel replace that pangolat; the row "a alone" still expects the letter U+1BC0.
        const QString text = Text(u"ok \u1BC2\u1BEC\u1BD2\u1BD8\u1BF2  ");
        QCOMPARE(Spelled(TypedAfter(style, text + before, keys)), Spelled(text + expected));
    }

    // The engine promises to need no more than kPhoneticLookBehind code units.
    void seeOnlyTheLookBehind_data() { AddAllRules(); }
    void seeOnlyTheLookBehind()
    {
        QFETCH(int, style);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        const QString text = Text(u"\u1BD4\u1BE5\u1BDE\u1BEA\u1BC0\u1BD6\u1BE7 ");
        // Only the typer's view is cut. The edits still go into the whole text, so a rule that
        // needed more than the promised code units would show up as a wrong result.
        QCOMPARE(Spelled(TypedAfter(style, text + before, keys, true)), Spelled(text + expected));
    }

    // Composed code points and the composing font's KA read as the standard
    // code units they stand for; what a rule reads of them is rewritten so.
    void afterComposedText_data()
    {
        AddCaseColumns();
        const QString bu = Text(u"\u1C13");
        const QString ka = Text(u"\u1BF4");
        Row("ng after composed BU", Toba, bu, "ng", u"\u1BC5\u1BEE\u1BF0");
        Row("ng after composed BU", Mandailing, bu, "ng", u"\u1BC5\u1BEE\u1BF0");
        // The letter comes from the composed syllable, not from the style: U+1C13 stands for
        // U+1BC5 U+1BEE, and U+1BC5 stays although Karo writes b as U+1BC6.
        Row("ng after composed BU", Karo, bu, "ng", u"\u1BC5\u1BEE\u1BF0");
        Row("ng after composed SU", Simalungun, Text(u"\u1C20"), "ng", u"\u1BD8\u1BEE\u1BF0");
        Row("h after composed BU", Karo, bu, "h", u"\u1BC5\u1BEE\u1BF1");
        Row("h after composed NU", Pakpak, Text(u"\u1C0D"), "h", u"\u1BC9\u1BEE\u1BF1");
        Row("h after composed KU", Simalungun, Text(u"\u1C00"), "h", u"\u1BC2\u1BEE\u1BF1");
        // Here h is an ordinary consonant and does not close the syllable, so the composed code
        // point stays untouched. The same holds below for a vowel that starts its own syllable.
        Row("h after composed BU, no final h", Toba, bu, "h", u"\u1C13\u1BC2\u1BF2");
        Row("ng after KA", Toba, ka, "ng", u"\u1BC2\u1BF0");
        Row("vowel after a silenced KA", Toba, ka + QChar(0x1BF2), "o", u"\u1BC2\u1BEC");
        // The vowel a only has to remove the pangolat, yet the KA it read is written back as
        // U+1BC2.
        Row("a after a silenced KA", Toba, ka + QChar(0x1BF2), "a", u"\u1BC2");
        Row("vowel after composed BU", Mandailing, bu, "e", u"\u1C13\u1BC0\u1BE9");
        Row("consonant after KA", Karo, ka, "b", u"\u1BF4\u1BC6\u1BF3");
        Row("q after composed BU writes nothing", Toba, bu, "q", u"\u1C13");
        Row("only the syllable read is rewritten", Toba, bu + bu, "ng", u"\u1C13\u1BC5\u1BEE\u1BF0");
    }
    void afterComposedText() { CheckTyping(); }

    // h (where the variety closes syllables with it) and ng right after any
    // vowel sign close the syllable.
    void finalsAfterEveryVowelSign_data()
    {
        AddCaseColumns();
        for (int style : kVarieties) {
            // Toba and Mandailing write h after a vowel as a letter with a pangolat, so they get
            // the ng rows only.
            const bool finalH = style == Karo || style == Simalungun || style == Pakpak;
            // All nine code units from U+1BE7 to U+1BEF are tried under each variety, also signs
            // it does not write itself: 45 rows for ng and 27 for h.
            for (char16_t sign = 0x1BE7; sign <= 0x1BEF; ++sign) {
                const QString before = QString(QChar(0x1BC5)) + QChar(sign);
                QTest::addRow("%s ng after U+%04X", NameOf(style), unsigned(sign))
                    << style << before << "ng" << before + QChar(0x1BF0);
                if (finalH) {
                    QTest::addRow("%s h after U+%04X", NameOf(style), unsigned(sign))
                        << style << before << "h" << before + QChar(0x1BF1);
                }
            }
        }
    }
    void finalsAfterEveryVowelSign() { CheckTyping(); }

    // The caret inside a word: the text after it is not the engine's business.
    void vowelInsertedInsideAWord()
    {
        // "hta" with the caret after h: HA+pangolat | TA.
        const QString before = Text(u"\u1BC2\u1BF2");
        const QString after = Text(u"\u1BD6");
        PhoneticTyper typer;
        const std::optional<PhoneticEdit> edit = typer.Type(TypingStyle::PhoneticToba, ViewOf(before), u'u');
        QVERIFY(edit);
        // Pins the edit and not just the text it leaves: one code unit goes, and the letter before
        // it is neither removed nor written again.
        QCOMPARE(*edit, (PhoneticEdit{1, u"\u1BEE"}));
        QCOMPARE(Spelled(ToQString(AppliedTo(ViewOf(before), *edit)) + after), Spelled(Text(u"\u1BC2\u1BEE\u1BD6")));
    }

    void keysNotTheEnginesPassThrough_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("typed");
        for (int style : kVarieties) {
            // Besides digits, punctuation and control characters the list holds a non-ASCII letter
            // and a Batak letter, which are not Latin keys either.
            for (char16_t typed : {u'0', u'7', u' ', u',', u'.', u'`', u'~', u'<', u'-', u'\r', u'\n', u'\b',
                                   u'\t', u'\x1B', u'\x7F', char16_t(0xE9), char16_t(0x1BC0)})
                QTest::addRow("%s U+%04X", NameOf(style), unsigned(typed)) << style << int(typed);
        }
        for (char16_t typed : {u'a', u'b', u'E', u'\\', u' '})
            QTest::addRow("keys style U+%04X", unsigned(typed)) << int(TypingStyle::Keys) << int(typed);
    }
    void keysNotTheEnginesPassThrough()
    {
        QFETCH(int, style);
        QFETCH(int, typed);
        PhoneticTyper typer;
        // A consonant with its pangolat stands before the caret, so a key mistaken for a vowel
        // would have something to act on. The typer is new because a pending backslash would make
        // it take keys such as 7.
        QVERIFY(!typer.Type(TypingStyle(style), u"\u1BC5\u1BF2", char16_t(typed)));
    }

    void backslashTypesTheNextKeyItself_data()
    {
        AddCaseColumns();
        Row("letter", Toba, "\\a", u"a");
        Row("upper case", Toba, "\\K", u"K");
        // The pangolat stays, because the escaped letter is plain text and not a vowel.
        Row("after a consonant", Toba, "b\\a", u"\u1BC5\u1BF2a");
        Row("only the next key", Toba, "\\ba", u"b\u1BC0");
        Row("digit", Toba, "\\7", u"7");
        Row("space", Toba, "\\ ", u" ");
        Row("backslash", Toba, "\\\\", u"\\");
        // The second backslash is written and uses up the first, so nothing is pending when the
        // letter comes.
        Row("two backslashes then a letter", Toba, "\\\\a", u"\\\u1BC0");
        Row("letter", Mandailing, "\\n", u"n");
        Row("letter", Karo, "\\h", u"h");
        // Without the backslash the engine declines this letter; after it, it writes the letter
        // itself.
        Row("non-ASCII", Toba, Text(u"\\\u00E9"), u"\u00E9");
        // Enter, Backspace and Delete after a backslash stay the caller's,
        // and the backslash is gone.
        Row("Enter", Toba, "\\\ra", u"\uFFFD\u1BC0");
        Row("Backspace", Toba, "\\\ba", u"\uFFFD\u1BC0");
        Row("Delete", Toba, Text(u"\\\u007Fa"), u"\uFFFD\u1BC0");
        Row("Delete", Simalungun, Text(u"\\\u007Fa"), u"\uFFFD\u1BC1");
    }
    void backslashTypesTheNextKeyItself() { CheckTyping(); }

    void backslashForgotten()
    {
        PhoneticTyper typer;
        // An optional without a value never equals an edit, so this also proves that the backslash
        // was taken and not declined.
        QCOMPARE(typer.Type(TypingStyle::PhoneticToba, {}, u'\\'), PhoneticEdit{});
        typer.Reset();
        QCOMPARE(typer.Type(TypingStyle::PhoneticToba, {}, u'a'), (PhoneticEdit{0, u"\u1BC0"}));

        // The keys style in between drops it too.
        QCOMPARE(typer.Type(TypingStyle::PhoneticToba, {}, u'\\'), PhoneticEdit{});
        QVERIFY(!typer.Type(TypingStyle::Keys, {}, u'a'));
        QCOMPARE(typer.Type(TypingStyle::PhoneticToba, {}, u'a'), (PhoneticEdit{0, u"\u1BC0"}));
    }

    // Whatever stands before the caret and whatever is typed, the engine writes
    // standard Unicode Batak (or the typed key itself after a backslash) and
    // never removes more than there is.
    void writesOnlyStandardBatak()
    {
        QList<QString> contexts = {QString(), QStringLiteral("ok "), Text(u"\u1BF4"), Text(u"\u1C0D"),
                                   Text(u"\u1C23\u1BF2"), Text(u"\u1BF4\u1BF2"), Text(u"\u1C13\u1BC9\u1BF2")};
        // Each code unit of the block, standard or not, is tried alone, after U+1BC9 and before a
        // pangolat. With the composed code points below this gives 271 contexts, each tried with
        // 95 keys in every variety.
        for (char16_t unit = 0x1BC0; unit <= 0x1BFF; ++unit) {
            contexts << QString(QChar(unit)) << Text(u"\u1BC9") + QChar(unit)
                     << QString(QChar(unit)) + QChar(0x1BF2);
        }
        for (char16_t unit = 0x1C00; unit <= 0x1C23; ++unit)
            contexts << QString(QChar(unit)) << QString(QChar(unit)) + Text(u"\u1BC9\u1BF2");
        for (int style : kVarieties) {
            for (const QString& context : contexts) {
                for (char16_t typed = 0x20; typed < 0x7F; ++typed) {
                    // A new typer for each key, or the backslash at 0x5C would stay pending and
                    // the next key would be written as itself.
                    PhoneticTyper typer;
                    const std::optional<PhoneticEdit> edit = typer.Type(TypingStyle(style), ViewOf(context), typed);
                    if (!edit)
                        continue;
                    const QString where = QStringLiteral("%1, after %2, typed '%3'")
                                              .arg(QLatin1String(NameOf(style)), Spelled(context)).arg(QChar(typed));
                    // Checked before the inserted text, because a count outside this range could
                    // not be applied to the context at all.
                    QVERIFY2(edit->replaceBefore >= 0 && edit->replaceBefore <= context.size(), qPrintable(where));
                    // The second PA has no standard form: read out of its
                    // composed syllable (U+1C0E) it is written back as it is.
                    for (QChar unit : ToQString(edit->insert)) {
                        // U+1BF8 passes only when the context holds U+1C0E. Written for any other
                        // context it is a failure.
                        const bool kept = unit.unicode() == 0x1BF8 && context.contains(QChar(0x1C0E));
                        QVERIFY2(IsStandardBatak(unit.unicode()) || kept,
                                 qPrintable(where + QStringLiteral(" wrote ") + Spelled(ToQString(edit->insert))));
                    }
                }
            }
        }
    }

    // Thousands of random key sequences in every style: the text holds only
    // standard Batak and never a vowel sign after a killer or a killer after
    // a vowel sign.
    void randomKeySequences()
    {
        // There is no backslash or space, so every key has to be taken: an escaped letter or the
        // marker U+FFFD would fail the standard Batak check. The letters listed in both cases, the
        // vowels among them, are drawn twice as often.
        const QString keys = QStringLiteral("abcdefghijklmnopqrstuvwxyzAEIOUXNGHQF");
        // The fixed seed repeats the same sequences on every run, so a failure can be reproduced.
        // The generator runs on from one variety to the next, so the order of kVarieties decides
        // which sequences each one gets.
        QRandomGenerator random(19);
        for (int style : kVarieties) {
            for (int sequence = 0; sequence < 4000; ++sequence) {
                QString typed;
                // bounded(12) gives 0 to 11, so a sequence has 1 to 12 keys.
                const int length = 1 + int(random.bounded(12));
                for (int i = 0; i < length; ++i)
                    typed += keys[random.bounded(int(keys.size()))];
                const QString text = TypedAfter(style, QString(), typed);
                const QString where = QStringLiteral("%1 \"%2\" gives %3").arg(QLatin1String(NameOf(style)), typed, Spelled(text));
                for (QChar unit : text)
                    QVERIFY2(IsStandardBatak(unit.unicode()), qPrintable(where));
                QVERIFY2(MisorderedSign(text) < 0, qPrintable(where));
            }
        }
    }
};

// Runs the tests without creating an application object, so nothing in them may need an event loop
// or a window.
QTEST_APPLESS_MAIN(TestPhonetic)
#include "tst_phonetic.moc"
