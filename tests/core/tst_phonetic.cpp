// Phonetic Batak typing: Latin keys typed one by one through PhoneticTyper,
// the edits applied to the text before the caret as the text area applies
// them, and the result compared code point by code point. Standard C++
// alone, so that it runs under Wine too.

#include "check.h"
#include "core/typing/phoneticrules.h"
#include "core/typing/phonetictyper.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// The varieties are plain ints so that one style field can hold them and a switch can name them.
// Each is cast back to TypingStyle where the typer is called.
constexpr int Toba = int(TypingStyle::PhoneticToba);
constexpr int Mandailing = int(TypingStyle::PhoneticMandailing);
constexpr int Karo = int(TypingStyle::PhoneticKaro);
constexpr int Simalungun = int(TypingStyle::PhoneticSimalungun);
constexpr int Pakpak = int(TypingStyle::PhoneticPakpak);
// The loops over every variety run on this list, so a variety left out of it is skipped there
// without any failure. TypingStyle::Keys is not in it, since that style leaves its keys to the
// caller.
constexpr int kVarieties[] = {Toba, Mandailing, Karo, Simalungun, Pakpak};

// Gives the label for failure messages. Any value without a case is labelled Pakpak, so a new
// variety needs its own case, and callers that also pass TypingStyle::Keys must name it
// themselves.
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

// Code units from an ASCII literal or from UTF-16.
struct Units16 {
    // The constructors are implicit so that a row can mix plain and u"" literals. The char form
    // widens byte by byte, which is right for ASCII only; Batak text has to come in as UTF-16.
    std::u16string units;
    Units16(const char* ascii) : units(ascii, ascii + std::char_traits<char>::length(ascii)) {}
    Units16(const char16_t* text) : units(text) {}
    Units16(std::u16string text) : units(std::move(text)) {}
};

// The text before the caret after typing `keys` behind `before`. A key the
// engine leaves to the caller shows as U+FFFD. With `lookBehindOnly` the
// engine sees just as much text as it promises to need.
std::u16string TypedAfter(int style, const std::u16string& before, const std::u16string& keys,
                          bool lookBehindOnly = false)
{
    // One typer serves the whole key sequence because it remembers a backslash until the next key.
    // It is new for each call, so nothing pending leaks from one row into the next.
    PhoneticTyper typer;
    std::u16string text = before;
    for (const char16_t key : keys) {
        std::u16string_view seen = text;
        // Only the last kPhoneticLookBehind units stay in view. The min keeps the subtraction from
        // wrapping below zero when the text is shorter than that; the view is then left whole.
        if (lookBehindOnly)
            seen.remove_prefix(seen.size() - std::min(seen.size(), kPhoneticLookBehind));
        const std::optional<PhoneticEdit> edit = typer.Type(TypingStyle(style), seen, key);
        // No edit at all means the key is the caller's. That differs from an edit that replaces
        // and inserts nothing, as z gives, which leaves the text as it was with no U+FFFD.
        if (!edit) {
            text += char16_t(0xFFFD);
            continue;
        }
        // The edit counts back from the caret, so it fits the full text even when the engine saw
        // only its tail. With 1BC2 1BF2 before the caret, u gives the edit {1, 1BEE}: one unit is
        // cut and the text becomes 1BC2 1BEE. This relies on replaceBefore being no larger than
        // the text.
        text = text.substr(0, text.size() - std::size_t(edit->replaceBefore)) + edit->insert;
    }
    return text;
}

// The expected text is everything before the caret after typing, including what stood in before,
// not just what the keys added.
struct TypingCase {
    std::string name;
    int style;
    std::u16string before;
    std::u16string keys;
    std::u16string expected;
};

// The table the rows below go into.
std::vector<TypingCase>* table = nullptr;

// Appends to the table that is being filled, so it may be called only from a function run by
// Table; outside it the pointer is null. The variety's name goes in front because several tables
// use the same row names.
void Row(const char* name, int style, const Units16& before, const Units16& keys, const char16_t* expected)
{
    table->push_back({std::string(NameOf(style)) + ' ' + name, style, before.units, keys.units, expected});
}

// The short form for keys typed into an empty text.
void Row(const char* name, int style, const Units16& keys, const char16_t* expected)
{
    Row(name, style, u"", keys, expected);
}

// The rows that `add` makes.
template <typename Add>
std::vector<TypingCase> Table(Add add)
{
    std::vector<TypingCase> rows;
    // The pointer is valid only while add runs and is cleared before rows is handed back, so it
    // never outlives the vector. Calls must not nest: an inner Table would leave the pointer null
    // for the rest of the outer one.
    table = &rows;
    add();
    table = nullptr;
    return rows;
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
    // k and h write the same letter in Toba, so the two cannot be told apart in the text
    // afterwards.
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
    // The first consonant keeps its pangolat; only a vowel takes it away.
    Row("consonant after consonant", s, "bd", u"\u1BC5\u1BF2\u1BD1\u1BF2");
    // The vowel signs, in place of the pangolat.
    Row("a", s, "ba", u"\u1BC5");
    // The sign takes the place of the pangolat: b writes 1BC5 1BF2, and e turns that into 1BC5
    // 1BE9. The a of the row before only removes the pangolat, since the bare letter already
    // carries that vowel. Which sign e and x give depends on the variety; Karo has these two the
    // other way round.
    Row("e is EE", s, "be", u"\u1BC5\u1BE9");
    Row("x is E", s, "bx", u"\u1BC5\u1BE7");
    Row("i", s, "bi", u"\u1BC5\u1BEA");
    Row("u", s, "bu", u"\u1BC5\u1BEE");
    Row("o", s, "bo", u"\u1BC5\u1BEC");
    // The consonant here is text already present, not a typed key, so the rule has to work from
    // what stands before the caret and not from remembered keys.
    Row("vowel after a pangolat of the keys style", s, std::u16string(u"\u1BD2\u1BF2"), "i", u"\u1BD2\u1BEA");
    // A vowel elsewhere is a syllable of its own.
    Row("a alone", s, "a", u"\u1BC0");
    // i and u have letters of their own, 1BE4 and 1BE5. The vowels o, e and x have none here, so
    // their sign is carried by the letter A, 1BC0.
    Row("i alone", s, "i", u"\u1BE4");
    Row("u alone", s, "u", u"\u1BE5");
    Row("o alone", s, "o", u"\u1BC0\u1BEC");
    Row("e alone", s, "e", u"\u1BC0\u1BE9");
    Row("x alone", s, "x", u"\u1BC0\u1BE7");
    // The a has already removed the pangolat of b, so i finds no silenced consonant to attach to
    // and becomes a letter.
    Row("vowel after inherent a", s, "bai", u"\u1BC5\u1BE4");
    Row("vowel after a vowel sign", s, "boa", u"\u1BC5\u1BEC\u1BC0");
    Row("vowel after Latin text", s, "ok ", "o", u"ok \u1BC0\u1BEC");
    // A killer or tompi with no consonant before it offers nothing to carry a vowel, so it stays
    // and the vowel starts a syllable.
    Row("vowel after panongonan", s, "fa", u"\u1BF3\u1BC0");
    Row("vowel after tompi", s, "va", u"\u1BE6\u1BC0");
    Row("vowel after a lone pangolat", s, "qi", u"\u1BF2\u1BE4");
    // The vowel takes a pangolat only when a consonant stands right before it. Here another
    // pangolat does, so both stay and i is a letter.
    Row("vowel after a doubled pangolat", s, "bqi", u"\u1BC5\u1BF2\u1BF2\u1BE4");
    // ng and ny.
    Row("ng opening a word", s, "ng", u"\u1BDD\u1BF2");
    // The pair is made on its second key: n first writes 1BC9 1BF2, then y rewrites that as 1BE0
    // 1BF2. ng works the same way when there is no open syllable to close.
    Row("ny opening a word", s, "ny", u"\u1BE0\u1BF2");
    Row("ng after a consonant", s, "bng", u"\u1BC5\u1BF2\u1BDD\u1BF2");
    // After an open syllable g replaces the whole written n by the sign NG: 1BC5 1BC9 1BF2 becomes
    // 1BC5 1BF0. In the row before, b still has its pangolat, so the letter 1BDD is written
    // instead.
    Row("ng after inherent a", s, "bang", u"\u1BC5\u1BF0");
    Row("ng after letter A", s, "ang", u"\u1BC0\u1BF0");
    Row("ng after letter I", s, "ing", u"\u1BE4\u1BF0");
    Row("ny after a vowel", s, "bany", u"\u1BC5\u1BE0\u1BF2");
    // The n is used up by the first g, so the second finds no pair to complete and is an ordinary
    // consonant.
    Row("g after sign NG", s, "bangg", u"\u1BC5\u1BF0\u1BCE\u1BF2");
    Row("ng after a space", s, "  ", "ng", u"  \u1BDD\u1BF2");
    // Only the variety's own n pairs with g. Toba writes 1BC9, so 1BCA from other text is left
    // alone and g is added as a consonant.
    Row("ng leaves Mandailing NA", s, std::u16string(u"\u1BC0\u1BCA\u1BF2"), "g", u"\u1BC0\u1BCA\u1BF2\u1BCE\u1BF2");
    // No final h: h after a vowel is HA with the pangolat.
    Row("h after inherent a", s, "bah", u"\u1BC5\u1BC2\u1BF2");
    // Toba has no closing h, unlike Karo, Simalungun and Pakpak, where h in this place writes the
    // sign 1BF1.
    Row("h after a vowel sign", s, "beh", u"\u1BC5\u1BE9\u1BC2\u1BF2");
    // A vowel after the sign NG or H.
    Row("a after NG", s, "anga", u"\u1BC0\u1BDD");
    // The vowel shows that ng opened the next syllable after all, so the sign 1BF0 turns back into
    // the letter 1BDD and carries the vowel.
    Row("e after NG", s, "ange", u"\u1BC0\u1BDD\u1BE9");
    Row("x after NG", s, "angx", u"\u1BC0\u1BDD\u1BE7");
    Row("u after NG of the keys style", s, std::u16string(u"\u1BD4\u1BF0"), "u", u"\u1BD4\u1BDD\u1BEE");
    // Toba keys do not write the sign 1BF1, but it can stand in existing text. A vowel then turns
    // it into the letter that h gives in this variety, here 1BC2.
    Row("a after H of the keys style", s, std::u16string(u"\u1BC0\u1BF1"), "a", u"\u1BC0\u1BC2");
    Row("o after H of the keys style", s, std::u16string(u"\u1BC0\u1BF1"), "o", u"\u1BC0\u1BC2\u1BEC");
    // Signs of their own.
    Row("q pangolat", s, "q", u"\u1BF2");
    Row("f panongonan", s, "f", u"\u1BF3");
    Row("v tompi", s, "v", u"\u1BE6");
    Row("q after a consonant", s, "bq", u"\u1BC5\u1BF2\u1BF2");
    // A killer must not follow a vowel sign, so q and f give an empty edit there. After a
    // consonant q does write, which is why bq above ends in two pangolats.
    Row("q after a vowel sign writes nothing", s, "biq", u"\u1BC5\u1BEA");
    Row("f after a vowel sign writes nothing", s, "bof", u"\u1BC5\u1BEC");
    // z still counts as handled. Were it left to the caller, U+FFFD would show here.
    Row("z writes nothing", s, "z", u"");
}

void MandailingRules()
{
    const int s = Mandailing;
    Row("h is MANDAILING HA", s, "h", u"\u1BC4\u1BF2");
    // k writes three units, with the tompi between letter and killer. Rules that look back for a
    // consonant therefore have to step over the tompi, or ka, ki and kang would fail.
    Row("k is MANDAILING HA and tompi", s, "k", u"\u1BC4\u1BE6\u1BF2");
    Row("n", s, "n", u"\u1BCA\u1BF2");
    Row("s", s, "s", u"\u1BDA\u1BF2");
    Row("other consonants as Toba", s, "bdtgc", u"\u1BC5\u1BF2\u1BD1\u1BF2\u1BD6\u1BF2\u1BCE\u1BF2\u1BE1\u1BF2");
    Row("ka", s, "ka", u"\u1BC4\u1BE6");
    // The vowel sign lands after the tompi: 1BC4 1BE6 1BF2 becomes 1BC4 1BE6 1BEA.
    Row("ki", s, "ki", u"\u1BC4\u1BE6\u1BEA");
    Row("e is EE", s, "be", u"\u1BC5\u1BE9");
    Row("x is E", s, "bx", u"\u1BC5\u1BE7");
    Row("i u o", s, "bibubo", u"\u1BC5\u1BEA\u1BC5\u1BEE\u1BC5\u1BEC");
    Row("e alone", s, "e", u"\u1BC0\u1BE9");
    Row("x alone", s, "x", u"\u1BC0\u1BE7");
    Row("ng opening a word", s, "ng", u"\u1BDD\u1BF2");
    Row("ny", s, "ny", u"\u1BE0\u1BF2");
    Row("ng after a vowel", s, "ang", u"\u1BC0\u1BF0");
    Row("ng after ka: past the tompi", s, "kang", u"\u1BC4\u1BE6\u1BF0");
    Row("no final h", s, "kah", u"\u1BC4\u1BE6\u1BC4\u1BF2");
    // The sign H becomes the Mandailing letter 1BC4, without the tompi that would make it k.
    Row("a after H of the keys style", s, std::u16string(u"\u1BC0\u1BF1"), "a", u"\u1BC0\u1BC4");
    Row("e after NG", s, "ange", u"\u1BC0\u1BDD\u1BE9");
    Row("q is pangolat", s, "q", u"\u1BF2");
}

void KaroRules()
{
    const int s = Karo;
    // h is the letter A with a killer, so ha ends as the bare 1BC0, the same text that a alone
    // gives.
    Row("h is A", s, "h", u"\u1BC0\u1BF3");
    Row("ha", s, "ha", u"\u1BC0");
    Row("hi", s, "hi", u"\u1BC0\u1BEB");
    Row("k is HA", s, "k", u"\u1BC2\u1BF3");
    Row("b is KARO BA", s, "b", u"\u1BC6\u1BF3");
    Row("t is NORTHERN TA", s, "t", u"\u1BD7\u1BF3");
    Row("c", s, "c", u"\u1BE1\u1BF3");
    Row("other consonants as Toba", s, "dgjlmnprswy",
        u"\u1BD1\u1BF3\u1BCE\u1BF3\u1BD0\u1BF3\u1BDE\u1BF3\u1BD4\u1BF3\u1BC9\u1BF3\u1BC7\u1BF3\u1BD2\u1BF3"
        u"\u1BD8\u1BF3\u1BCB\u1BF3\u1BDB\u1BF3");
    // d after a written n merges the two: 1BC9 1BF3 becomes 1BE2 1BF3. mb does the same with 1BE3.
    // The killer stays, so a vowel typed next attaches as after any single consonant.
    Row("nd is NDA", s, "nd", u"\u1BE2\u1BF3");
    Row("nda", s, "nda", u"\u1BE2");
    Row("mb is MBA", s, "mb", u"\u1BE3\u1BF3");
    Row("mbe", s, "mbe", u"\u1BE3\u1BE7");
    Row("no NYA", s, "ny", u"\u1BC9\u1BF3\u1BDB\u1BF3");
    Row("e is E", s, "pe", u"\u1BC7\u1BE7");
    Row("x is EE", s, "px", u"\u1BC7\u1BE9");
    Row("i is KARO I", s, "pi", u"\u1BC7\u1BEB");
    // The sign 1BEC is u in Karo but o in the other varieties' tables, so a sign can't be read
    // back to a key without knowing the variety.
    Row("u is the sign O", s, "pu", u"\u1BC7\u1BEC");
    Row("o is KARO O", s, "po", u"\u1BC7\u1BED");
    Row("e alone", s, "e", u"\u1BC0\u1BE7");
    Row("o alone", s, "o", u"\u1BC0\u1BED");
    Row("killer is panongonan", s, "q", u"\u1BF3");
    Row("final h", s, "pah", u"\u1BC7\u1BF1");
    // The closing h is undone when a vowel follows: pah is 1BC7 1BF1, and a replaces the sign by
    // the letter A, which is this variety's h.
    Row("a after final h is A", s, "paha", u"\u1BC7\u1BC0");
    Row("i after final h is A with KARO I", s, "pahi", u"\u1BC7\u1BC0\u1BEB");
    Row("ng after a vowel", s, "pang", u"\u1BC7\u1BF0");
    Row("vowel after NG", s, "pangu", u"\u1BC7\u1BDD\u1BEC");
    // Karo writes 1BF3 as its killer but accepts 1BF2 too, so vowels also work in text typed in
    // another variety.
    Row("vowel after a pangolat of another variety", s, std::u16string(u"\u1BC7\u1BF2"), "a", u"\u1BC7");
}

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
    // Only the variety's own SA, 1BD9, takes the special u sign 1BEF. The Toba SA of the next row
    // gets the ordinary 1BEE.
    Row("u after SA", s, "su", u"\u1BD9\u1BEF");
    Row("u after Toba SA", s, std::u16string(u"\u1BD8\u1BF3"), "u", u"\u1BD8\u1BEE");
    Row("o", s, "po", u"\u1BC8\u1BEC");
    // The carrier for vowels without a letter is the Simalungun A, 1BC1, not 1BC0.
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

void PakpakRules()
{
    const int s = Pakpak;
    Row("h is A", s, "h", u"\u1BC0\u1BF2");
    Row("ha", s, "ha", u"\u1BC0");
    Row("k is HA", s, "k", u"\u1BC2\u1BF2");
    Row("t is NORTHERN TA", s, "t", u"\u1BD7\u1BF2");
    Row("w is PAKPAK WA", s, "w", u"\u1BCD\u1BF2");
    // c and s both write 1BD8, so cibal in the word list starts with the same letter as an s word
    // would.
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
    Row("aek (water)", Toba, "aek", u"\u1BC0\u1BC0\u1BE9\u1BC2\u1BF2");
    Row("laklak (bark book)", Toba, "laklak", u"\u1BDE\u1BC2\u1BF2\u1BDE\u1BC2\u1BF2");
    Row("kam", Karo, "kam", u"\u1BC2\u1BD4\u1BF3");
    Row("pedah", Karo, "pedah", u"\u1BC7\u1BE7\u1BD1\u1BF1");
    Row("podah", Simalungun, "podah", u"\u1BC8\u1BEC\u1BD1\u1BF1");
    Row("sampe", Mandailing, "sampe", u"\u1BDA\u1BD4\u1BF2\u1BC7\u1BE9");
    Row("pedah", Pakpak, "pedah", u"\u1BC7\u1BE8\u1BD1\u1BF1");

    Row("ba", Toba, "ba", u"\u1BC5");
    Row("horas", Toba, "horas", u"\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2");
    // Traced: ta gives 1BD6, ng closes it with 1BF0, the next a turns that sign into 1BDD, and n
    // adds 1BC9 1BF2.
    Row("tangan", Toba, "tangan", u"\u1BD6\u1BDD\u1BC9\u1BF2");
    Row("buku", Toba, "buku", u"\u1BC5\u1BEE\u1BC2\u1BEE");
    Row("mauliate", Toba, "mauliate", u"\u1BD4\u1BE5\u1BDE\u1BEA\u1BC0\u1BD6\u1BE9");
    Row("dongan", Toba, "dongan", u"\u1BD1\u1BEC\u1BDD\u1BC9\u1BF2");
    Row("ompung", Toba, "ompung", u"\u1BC0\u1BEC\u1BD4\u1BF2\u1BC7\u1BEE\u1BF0");
    Row("manghatai", Toba, "manghatai", u"\u1BD4\u1BF0\u1BC2\u1BD6\u1BE4");
    Row("tondi", Toba, "tondi", u"\u1BD6\u1BEC\u1BC9\u1BF2\u1BD1\u1BEA");
    Row("banyak", Toba, "banyak", u"\u1BC5\u1BE0\u1BC2\u1BF2");
    Row("gabe", Toba, "gabe", u"\u1BCE\u1BC5\u1BE9");
    // The space belongs to the caller, hence U+FFFD at the end.
    Row("two words", Toba, "horas ", u"\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2\uFFFD");

    Row("horas", Mandailing, "horas", u"\u1BC4\u1BEC\u1BD2\u1BDA\u1BF2");
    Row("kahanggi", Mandailing, "kahanggi", u"\u1BC4\u1BE6\u1BC4\u1BF0\u1BCE\u1BEA");
    Row("anak", Mandailing, "anak", u"\u1BC0\u1BCA\u1BC4\u1BE6\u1BF2");
    Row("mandailing", Mandailing, "mandailing", u"\u1BD4\u1BCA\u1BF2\u1BD1\u1BE4\u1BDE\u1BEA\u1BF0");
    Row("sipirok", Mandailing, "sipirok", u"\u1BDA\u1BEA\u1BC7\u1BEA\u1BD2\u1BEC\u1BC4\u1BE6\u1BF2");
    Row("dohot", Mandailing, "dohot", u"\u1BD1\u1BEC\u1BC4\u1BEC\u1BD6\u1BF2");

    // The hyphen is not the engine's key, so only the first half of the word is typed.
    Row("mejuah-juah", Karo, "mejuah", u"\u1BD4\u1BE7\u1BD0\u1BEC\u1BC0\u1BF1");
    Row("ndube", Karo, "ndube", u"\u1BE2\u1BEC\u1BC6\u1BE7");
    Row("tembe", Karo, "tembe", u"\u1BD7\u1BE7\u1BE3\u1BE7");
    Row("kuta", Karo, "kuta", u"\u1BC2\u1BEC\u1BD7");
    Row("rumah", Karo, "rumah", u"\u1BD2\u1BEC\u1BD4\u1BF1");
    Row("sitik", Karo, "sitik", u"\u1BD8\u1BEB\u1BD7\u1BEB\u1BC2\u1BF3");

    Row("horas", Simalungun, "horas", u"\u1BC3\u1BEC\u1BD3\u1BD9\u1BF3");
    Row("sunggul", Simalungun, "sunggul", u"\u1BD9\u1BEF\u1BF0\u1BCF\u1BEE\u1BDF\u1BF3");
    Row("rumah", Simalungun, "rumah", u"\u1BD3\u1BEE\u1BD5\u1BF1");
    Row("anak", Simalungun, "anak", u"\u1BC1\u1BC9\u1BC2\u1BF3");

    Row("dairi", Pakpak, "dairi", u"\u1BD1\u1BE4\u1BD2\u1BEA");
    Row("cibal", Pakpak, "cibal", u"\u1BD8\u1BEA\u1BC5\u1BDE\u1BF2");
    // After tu the h is first the closing sign 1BF1; the a then turns it into 1BC0.
    Row("tuhan", Pakpak, "tuhan", u"\u1BD7\u1BEE\u1BC0\u1BC9\u1BF2");
}


// These rows are replayed in capitals and behind other text, so they must hold in both settings.
// Backslash rows do not belong here: a capital after a backslash is typed as a capital.
void AddAllRules()
{
    TobaRules();
    MandailingRules();
    KaroRules();
    SimalungunRules();
    PakpakRules();
    Words();
}

// Leaves out 1BF4 to 1BFB, which lie between the signs and the punctuation. U+FFFD fails as well,
// so a key unexpectedly left to the caller is caught too.
bool IsStandardBatak(char16_t unit)
{
    return (unit >= 0x1BC0 && unit <= 0x1BF3) || (unit >= 0x1BFC && unit <= 0x1BFF);
}

// The first place where a vowel sign follows a killer or a killer a vowel
// sign; -1 for none.
std::ptrdiff_t MisorderedSign(std::u16string_view text)
{
    // Looks at neighbouring pairs only, so text of zero or one unit has none and a hit is at least
    // 1. Two killers in a row are allowed, since bq writes them.
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char16_t before = text[i - 1];
        const char16_t after = text[i];
        if ((batak::IsKiller(before) && batak::IsVowelSign(after))
            || (batak::IsVowelSign(before) && batak::IsKiller(after)))
            return std::ptrdiff_t(i);
    }
    return -1;
}

// Letters in capitals; keys of the tables are ASCII.
std::u16string AsciiUpper(std::u16string keys)
{
    for (char16_t& key : keys) {
        if (key >= u'a' && key <= u'z')
            key = char16_t(key - u'a' + u'A');
    }
    return keys;
}

void CheckTyping(const std::vector<TypingCase>& rows)
{
    for (const TypingCase& row : rows) {
        check::Case name(row.name);
        CHECK_EQ(TypedAfter(row.style, row.before, row.keys), row.expected);
    }
}

// Capitals never change a letter: every case above again, in capitals.
void Capitals()
{
    for (const TypingCase& row : Table(AddAllRules)) {
        check::Case name("capitals: " + row.name);
        CHECK_EQ(TypedAfter(row.style, row.before, AsciiUpper(row.keys)), row.expected);
    }
}

// Each case again behind text already there: the rules act on the word alone.
void AfterText()
{
    // The trailing spaces matter. Right behind the last 1BD8 1BF2 the first vowel of a row would
    // take that pangolat, and the expected text would no longer be the two parts joined.
    const std::u16string text = u"ok \u1BC2\u1BEC\u1BD2\u1BD8\u1BF2  ";
    for (const TypingCase& row : Table(AddAllRules)) {
        check::Case name("after text: " + row.name);
        CHECK_EQ(TypedAfter(row.style, text + row.before, row.keys), text + row.expected);
    }
}

// The engine promises to need no more than kPhoneticLookBehind code units.
void SeeOnlyTheLookBehind()
{
    const std::u16string text = u"\u1BD4\u1BE5\u1BDE\u1BEA\u1BC0\u1BD6\u1BE7 ";
    for (const TypingCase& row : Table(AddAllRules)) {
        check::Case name("look-behind only: " + row.name);
        // Same check with the view cut to the look-behind. A rule that reads further back than
        // promised would decide differently here and fail.
        CHECK_EQ(TypedAfter(row.style, text + row.before, row.keys, true), text + row.expected);
    }
}

// Composed code points and the composing font's KA read as the standard
// code units they stand for; what a rule reads of them is rewritten so.
void AfterComposedText()
{
    CheckTyping(Table([] {
        const std::u16string bu = u"\u1C13";
        const std::u16string ka = u"\u1BF4";
        // The n is written behind 1C13 first; g then replaces both it and the composed unit, which
        // comes back as 1BC5 1BEE before the sign NG.
        Row("ng after composed BU", Toba, bu, "ng", u"\u1BC5\u1BEE\u1BF0");
        Row("ng after composed BU", Mandailing, bu, "ng", u"\u1BC5\u1BEE\u1BF0");
        Row("ng after composed BU", Karo, bu, "ng", u"\u1BC5\u1BEE\u1BF0");
        Row("ng after composed SU", Simalungun, u"\u1C20", "ng", u"\u1BD8\u1BEE\u1BF0");
        Row("h after composed BU", Karo, bu, "h", u"\u1BC5\u1BEE\u1BF1");
        Row("h after composed NU", Pakpak, u"\u1C0D", "h", u"\u1BC9\u1BEE\u1BF1");
        Row("h after composed KU", Simalungun, u"\u1C00", "h", u"\u1BC2\u1BEE\u1BF1");
        // No closing h in Toba, so nothing has to be rewritten and the composed unit stays as it
        // was.
        Row("h after composed BU, no final h", Toba, bu, "h", u"\u1C13\u1BC2\u1BF2");
        Row("ng after KA", Toba, ka, "ng", u"\u1BC2\u1BF0");
        // The letter is rewritten along with its pangolat, although only the pangolat has to go.
        Row("vowel after a silenced KA", Toba, ka + u'\u1BF2', "o", u"\u1BC2\u1BEC");
        Row("a after a silenced KA", Toba, ka + u'\u1BF2', "a", u"\u1BC2");
        Row("vowel after composed BU", Mandailing, bu, "e", u"\u1C13\u1BC0\u1BE9");
        Row("consonant after KA", Karo, ka, "b", u"\u1BF4\u1BC6\u1BF3");
        Row("q after composed BU writes nothing", Toba, bu, "q", u"\u1C13");
        Row("only the syllable read is rewritten", Toba, bu + bu, "ng", u"\u1C13\u1BC5\u1BEE\u1BF0");
    }));
}

std::string HexUnit(char16_t unit)
{
    // Four hex digits and the terminating zero fit, as a char16_t is at most FFFF.
    char text[8];
    std::snprintf(text, sizeof text, "%04X", unsigned(unit));
    return text;
}

// h (where the variety closes syllables with it) and ng right after any
// vowel sign close the syllable.
void FinalsAfterEveryVowelSign()
{
    for (int style : kVarieties) {
        const bool finalH = style == Karo || style == Simalungun || style == Pakpak;
        // Every sign in the range is tried in every variety, including those its keys do not
        // write, because the text may come from elsewhere.
        for (char16_t sign = 0x1BE7; sign <= 0x1BEF; ++sign) {
            const std::u16string before = {char16_t(0x1BC5), sign};
            {
                check::Case name(std::string(NameOf(style)) + " ng after U+" + HexUnit(sign));
                CHECK_EQ(TypedAfter(style, before, u"ng"), before + u'\u1BF0');
            }
            if (finalH) {
                check::Case name(std::string(NameOf(style)) + " h after U+" + HexUnit(sign));
                CHECK_EQ(TypedAfter(style, before, u"h"), before + u'\u1BF1');
            }
        }
    }
}

// The caret inside a word: the text after it is not the engine's business.
void VowelInsertedInsideAWord()
{
    // "hta" with the caret after h: HA+pangolat | TA.
    const std::u16string before = u"\u1BC2\u1BF2";
    const std::u16string after = u"\u1BD6";
    PhoneticTyper typer;
    const std::optional<PhoneticEdit> edit = typer.Type(TypingStyle::PhoneticToba, before, u'u');
    CHECK(edit);
    if (!edit)
        return;
    // Only the pangolat is replaced. The letter before it and the TA behind the caret stay
    // untouched.
    CHECK(*edit == (PhoneticEdit{1, u"\u1BEE"}));
    CHECK_EQ(AppliedTo(before, *edit) + after, std::u16string(u"\u1BC2\u1BEE\u1BD6"));
}

void KeysNotTheEnginesPassThrough()
{
    // The text before the caret is a silenced consonant, where a vowel would have something to act
    // on. Each key gets a new typer, so no earlier backslash can change the outcome.
    const auto passes = [](int style, char16_t typed) {
        check::Case name(std::string(style == int(TypingStyle::Keys) ? "keys style" : NameOf(style)) + " U+"
                         + HexUnit(typed));
        PhoneticTyper typer;
        CHECK(!typer.Type(TypingStyle(style), u"\u1BC5\u1BF2", typed));
    };
    for (int style : kVarieties) {
        for (char16_t typed : {u'0', u'7', u' ', u',', u'.', u'`', u'~', u'<', u'-', u'\r', u'\n', u'\b',
                               u'\t', u'\x1B', u'\x7F', char16_t(0xE9), char16_t(0x1BC0)})
            passes(style, typed);
    }
    // In the keys style even letters and the backslash are left to the caller.
    for (char16_t typed : {u'a', u'b', u'E', u'\\', u' '})
        passes(int(TypingStyle::Keys), typed);
}

void BackslashTypesTheNextKeyItself()
{
    CheckTyping(Table([] {
        Row("letter", Toba, "\\a", u"a");
        Row("upper case", Toba, "\\K", u"K");
        Row("after a consonant", Toba, "b\\a", u"\u1BC5\u1BF2a");
        // The backslash covers one key. The Latin b it lets through is no Batak consonant, so the
        // following a is a letter of its own.
        Row("only the next key", Toba, "\\ba", u"b\u1BC0");
        Row("digit", Toba, "\\7", u"7");
        Row("space", Toba, "\\ ", u" ");
        Row("backslash", Toba, "\\\\", u"\\");
        Row("two backslashes then a letter", Toba, "\\\\a", u"\\\u1BC0");
        Row("letter", Mandailing, "\\n", u"n");
        Row("letter", Karo, "\\h", u"h");
        Row("non-ASCII", Toba, u"\\\u00E9", u"\u00E9");
        // Enter, Backspace and Delete after a backslash stay the caller's,
        // and the backslash is gone.
        Row("Enter", Toba, "\\\ra", u"\uFFFD\u1BC0");
        // The a after the control key proves the backslash is gone: were it still pending, a Latin
        // a would be written.
        Row("Backspace", Toba, "\\\ba", u"\uFFFD\u1BC0");
        Row("Delete", Toba, u"\\\u007Fa", u"\uFFFD\u1BC0");
        Row("Delete", Simalungun, u"\\\u007Fa", u"\uFFFD\u1BC1");
    }));
}

void BackslashForgotten()
{
    PhoneticTyper typer;
    // The backslash gives an empty edit, not a missing one, so the caller does not insert it.
    CHECK(typer.Type(TypingStyle::PhoneticToba, {}, u'\\') == PhoneticEdit{});
    typer.Reset();
    CHECK(typer.Type(TypingStyle::PhoneticToba, {}, u'a') == (PhoneticEdit{0, u"\u1BC0"}));

    // The keys style in between drops it too.
    CHECK(typer.Type(TypingStyle::PhoneticToba, {}, u'\\') == PhoneticEdit{});
    CHECK(!typer.Type(TypingStyle::Keys, {}, u'a'));
    CHECK(typer.Type(TypingStyle::PhoneticToba, {}, u'a') == (PhoneticEdit{0, u"\u1BC0"}));
}

// Whatever stands before the caret and whatever is typed, the engine writes
// standard Unicode Batak (or the typed key itself after a backslash) and
// never removes more than there is.
void WritesOnlyStandardBatak()
{
    std::vector<std::u16string> contexts = {u"", u"ok ", u"\u1BF4", u"\u1C0D", u"\u1C23\u1BF2", u"\u1BF4\u1BF2",
                                            u"\u1C13\u1BC9\u1BF2"};
    // Each unit is tried alone, after NA and before a pangolat, since the rules read up to several
    // units back. The range runs through the non-standard units too.
    for (char16_t unit = 0x1BC0; unit <= 0x1BFF; ++unit) {
        contexts.push_back(std::u16string(1, unit));
        contexts.push_back(std::u16string(u"\u1BC9") + unit);
        contexts.push_back(std::u16string(1, unit) + u'\u1BF2');
    }
    for (char16_t unit = 0x1C00; unit <= 0x1C23; ++unit) {
        contexts.push_back(std::u16string(1, unit));
        // A composed syllable followed by a written n, so that g has to read the syllable in order
        // to close it.
        contexts.push_back(std::u16string(1, unit) + u"\u1BC9\u1BF2");
    }
    for (int style : kVarieties) {
        for (const std::u16string& context : contexts) {
            for (char16_t typed = 0x20; typed < 0x7F; ++typed) {
                // A new typer per key, so a backslash typed in one round never makes the next key
                // literal.
                PhoneticTyper typer;
                const std::optional<PhoneticEdit> edit = typer.Type(TypingStyle(style), context, typed);
                if (!edit)
                    continue;
                const std::string where = std::string(NameOf(style)) + ", after " + check::Shown(context)
                                          + ", typed '" + char(typed) + "'";
                // The sign is tested first, because a negative count would turn into a huge number
                // in the conversion.
                CHECK_CASE(where, edit->replaceBefore >= 0 && std::size_t(edit->replaceBefore) <= context.size(),
                           "replaces " + std::to_string(edit->replaceBefore));
                // The second PA has no standard form: read out of its
                // composed syllable (U+1C0E) it is written back as it is.
                for (const char16_t unit : edit->insert) {
                    const bool kept = unit == 0x1BF8 && context.find(char16_t(0x1C0E)) != std::u16string::npos;
                    CHECK_CASE(where, IsStandardBatak(unit) || kept, "wrote " + check::Shown(edit->insert));
                }
            }
        }
    }
}

// Thousands of random key sequences in every style: the text holds only
// standard Batak and never a vowel sign after a killer or a killer after
// a vowel sign. The seed is in every failure; MIRONG_TEST_SEED sets another.
void RandomKeySequences()
{
    // Letters only, with no space, digit or backslash, so every key is the engine's and nothing
    // but Batak may appear.
    const std::u16string keys = u"abcdefghijklmnopqrstuvwxyzAEIOUXNGHQF";
    const char* seedSet = std::getenv("MIRONG_TEST_SEED");
    // An empty variable counts as unset, and text that is not a number gives seed 0.
    const std::uint32_t seed = seedSet && *seedSet ? std::uint32_t(std::strtoul(seedSet, nullptr, 10)) : 19;
    // One generator runs through all varieties, so a sequence depends on those drawn before it. To
    // repeat a failure, run the whole function with the same seed.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> lengths(1, 12);
    // Both bounds are inclusive, hence the minus one.
    std::uniform_int_distribution<std::size_t> anyKey(0, keys.size() - 1);
    for (int style : kVarieties) {
        for (int sequence = 0; sequence < 4000; ++sequence) {
            std::u16string typed;
            const int length = lengths(random);
            for (int i = 0; i < length; ++i)
                typed += keys[anyKey(random)];
            const std::u16string text = TypedAfter(style, std::u16string(), typed);
            const std::string where = std::string("seed ") + std::to_string(seed) + ", " + NameOf(style) + ' '
                                      + check::Shown(typed) + " gives " + check::Shown(text);
            for (const char16_t unit : text)
                CHECK_CASE(where, IsStandardBatak(unit), "not standard Batak");
            CHECK_CASE(where, MisorderedSign(text) < 0, "a sign out of order");
        }
    }
}

} // namespace

int main()
{
    // The plain tables run first, so a broken rule shows under its own row before the variations
    // repeat it.
    CheckTyping(Table(TobaRules));
    CheckTyping(Table(MandailingRules));
    CheckTyping(Table(KaroRules));
    CheckTyping(Table(SimalungunRules));
    CheckTyping(Table(PakpakRules));
    CheckTyping(Table(Words));
    Capitals();
    AfterText();
    SeeOnlyTheLookBehind();
    AfterComposedText();
    FinalsAfterEveryVowelSign();
    VowelInsertedInsideAWord();
    KeysNotTheEnginesPassThrough();
    BackslashTypesTheNextKeyItself();
    BackslashForgotten();
    WritesOnlyStandardBatak();
    RandomKeySequences();
    return check::Result();
}
