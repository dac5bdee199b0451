// What the Windows program gives assistive technology and the tooltips for
// its keys, in English (the user's language here), the same words as the Qt
// window's: a key's name says what it writes and its label, its description
// the character's Unicode name and its key in Batak mode, the mode button's
// name the mode.

#include "../core/check.h"
#include "core/script/keytable.h"
#include "win32/accessiblekeys.h"

#include <string>

namespace {
// Tables of expected strings are compared with what the accessibility functions return for real
// rows of the key table, so a change of wording, mapping or font rule shows as a failed check. Row
// turns a ComponentId into the KeyRow those functions take; it dereferences the lookup directly,
// so the key must have a row. The test functions share no state, and main's exit code comes from
// check::Result after they have run.
const KeyRow& Row(ComponentId key)
{
    return *FindKeyRow(key);
}

void KeyNamesSayWhatTheKeyWrites()
{
    struct Case {
        ComponentId key;
        bool composingFont;
        std::u16string_view name;
    };
    // btKa stands here twice because its letter depends on the font: KA under the composing font,
    // HA under another. The label after the comma stays Ka.
    const Case cases[] = {
        {"btBa", true, u"letter BA, Ba"},
        {"btPU", true, u"vowel sign U, $U"},
        {"btCek", true, u"consonant sign NG, $NG"},
        {"btO", true, u"sign TOMPI, TOM"},
        {"btKal", true, u"symbol BINDU NA METEK, Tek"},
        {"btEh", true, u"pangolat, Lat"},
        {"btiKu", true, u"panongonan, Ong"},
        {"btKa", true, u"letter KA, Ka"},
        {"btKa", false, u"letter HA, Ka"},
        {"btDua", true, u"digit 2, 2"},
        {"btQa", true, u"Sundanese letter QA, Qa"},
        {"btRiak", true, u"unassigned character, Riak"},
    };
    for (const Case& c : cases) {
        // The font belongs in the case's name, since the key alone would not tell the two btKa
        // rows apart.
        check::Case row(std::string(c.key.Name()) + (c.composingFont ? ", composing font" : ", other font"));
        CHECK_EQ(KeyAccessibleName(Row(c.key), c.composingFont), std::u16string(c.name));
    }
}

void DescriptionsFollowTheFontAndBatakMode()
{
    struct Case {
        ComponentId key;
        bool composingFont;
        std::u16string_view description;
    };
    // The font changes just the character part: btPU keeps U+1BEE but loses the words on joining.
    // The Batak mode part agrees with the key maps: btKha has codes 78 and 190 in
    // kUpperCaseKeyMap, hence two ways joined by "or", and btWa2 is in neither map.
    const Case cases[] = {
        {"btKa", true, u"U+1BF4 (unassigned; the composing font draws KA). Batak mode: K"},
        {"btPU", true, u"U+1BEE BATAK VOWEL SIGN U, joined to the consonant before the caret. Batak mode: U"},
        {"btKa", false, u"U+1BC2 BATAK LETTER HA. Batak mode: K"},
        {"btPU", false, u"U+1BEE BATAK VOWEL SIGN U. Batak mode: U"},
        {"btSap", true, u"U+03C2 GREEK SMALL LETTER FINAL SIGMA. Batak mode: 0"},
        {"btEh", true, u"U+1BF2 BATAK PANGOLAT. Batak mode: Grave accent"},
        {"btA", true, u"U+1BC0 BATAK LETTER A. Batak mode: Shift+A"},
        {"btNga", true, u"U+1BDD BATAK LETTER NGA. Batak mode: Shift+Comma"},
        {"btKha", true, u"U+1BE2 BATAK LETTER NDA. Batak mode: Shift+N or Shift+Period"},
        {"btWa2", true, u"U+1BCD BATAK LETTER PAKPAK WA. Batak mode: no key"},
    };
    for (const Case& c : cases) {
        check::Case row(std::string(c.key.Name()) + (c.composingFont ? ", composing font" : ", other font"));
        CHECK_EQ(KeyDescription(Row(c.key), c.composingFont), std::u16string(c.description));
    }
}

void CommandButtonsAndTheModeButton()
{
    CHECK_EQ(DescriptionOfCommand("btKlip"), std::u16string(u"Copies the whole text to the clipboard"));
    // A key that writes a character is no command and gets an empty description.
    CHECK_EQ(DescriptionOfCommand("btKa"), std::u16string());
    // While typing is off the name leaves out the style, even though one is passed.
    CHECK_EQ(ModeButtonName(false, TypingStyle::PhoneticToba), std::u16string(u"Batak typing off"));
    CHECK_EQ(ModeButtonName(true, TypingStyle::PhoneticToba), std::u16string(u"Batak typing on, Phonetic: Toba"));
    CHECK_EQ(ModeButtonDescription(TypingStyle::Keys),
             std::u16string(u"Switches the keyboard between Latin and Batak typing. Batak typing: Keys as on the keyboard"));
}
} // namespace

int main()
{
    KeyNamesSayWhatTheKeyWrites();
    DescriptionsFollowTheFontAndBatakMode();
    CommandButtonsAndTheModeButton();
    return check::Result();
}
