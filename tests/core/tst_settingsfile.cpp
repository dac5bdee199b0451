// The settings file's text and the program's settings it gives, without any
// file or window: the INI form QSettings writes, what a hand-edited or
// damaged file reads as, and the fallbacks for a missing or bad value.

#include "core/document/settingsfile.h"
#include "check.h"

#include <vector>

namespace {

// N counts the closing NUL, which is dropped; a NUL inside the literal stays. Built from the bare
// literal, the row with a NUL in the value would end at that NUL and read as a good file with the
// style keys.
template <std::size_t N>
std::string Bytes(const char (&literal)[N])
{
    return std::string(literal, N - 1);
}

void ReadsValues()
{
    struct Row {
        const char* name;
        std::string file;
        std::optional<std::u16string> style; // typing/style
    };
    std::string garbage;
    // 7919 is odd, so any 256 bytes in a row hold every byte value once, NUL and bytes that are
    // not UTF-8 included. The same garbage comes out on each run.
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919 + 13) % 256);
    // An empty value is a text and differs from no value. Where a key stands twice the last line
    // decides even if it is unusable: keys followed by the list a, b gives no value, not keys. A
    // section line left open takes away the value before it too. An unquoted comma makes a list;
    // inside quotes it is plain text.
    const std::vector<Row> cases = {
        {"as QSettings writes it", "[copy]\nform=composed\n\n[typing]\nstyle=phonetic-toba\n", u"phonetic-toba"},
        {"CR LF lines and a mark", "\xEF\xBB\xBF[typing]\r\nstyle=phonetic-karo\r\n", u"phonetic-karo"},
        {"blanks around", "  [ typing ]  \n  style  =  keys  \n", u"keys"},
        {"comment lines", "; the style\n[typing]\n; style=keys\nstyle=phonetic-pakpak\n", u"phonetic-pakpak"},
        {"comment after the value", "[typing]\nstyle=phonetic-pakpak ; chosen\n", u"phonetic-pakpak"},
        {"quoted", "[typing]\nstyle=\"phonetic-toba\"\n", u"phonetic-toba"},
        {"quoted comma and semicolon", "[typing]\nstyle=\"a, b; c\"\n", u"a, b; c"},
        {"escapes", "[typing]\nstyle=a\\\\b\\\"c\n", u"a\\b\"c"},
        {"@String", "[typing]\nstyle=@String(phonetic-toba)\n", u"phonetic-toba"},
        {"@@", "[typing]\nstyle=@@at\n", u"@at"},
        {"UTF-8", "[typing]\nstyle=\xE1\xAF\x80\n", u"\u1BC0"},
        {"the last of two wins", "[typing]\nstyle=keys\nstyle=phonetic-toba\n", u"phonetic-toba"},
        {"section again", "[typing]\nstyle=keys\n[copy]\nform=x\n[typing]\nstyle=phonetic-karo\n", u"phonetic-karo"},
        {"empty value", "[typing]\nstyle=\n", u""},
        // What reads as no value.
        {"missing", "[copy]\nform=composed\n", std::nullopt},
        {"empty file", "", std::nullopt},
        {"value without section", "style=phonetic-toba\n", std::nullopt},
        {"in [General]", "[General]\nstyle=phonetic-toba\n", std::nullopt},
        {"other case of key", "[typing]\nStyle=phonetic-toba\n", std::nullopt},
        {"other case of section", "[Typing]\nstyle=phonetic-toba\n", std::nullopt},
        {"line without =", "[typing]\nstyle phonetic-toba\n", std::nullopt},
        {"list", "[typing]\nstyle=phonetic-toba, keys\n", std::nullopt},
        {"list after a text", "[typing]\nstyle=keys\nstyle=a, b\n", std::nullopt},
        {"typed value", "[typing]\nstyle=@ByteArray(keys)\n", std::nullopt},
        {"not UTF-8", "[typing]\nstyle=phonetic-\xFF\xFE\n", std::nullopt},
        {"unclosed section", "[typing\nstyle=phonetic-toba\n", std::nullopt},
        {"unclosed section after the value", "[typing]\nstyle=phonetic-toba\n[copy\n", std::nullopt},
        {"binary garbage", garbage, std::nullopt},
        {"zero bytes", std::string(1000, '\0'), std::nullopt},
        {"NUL in the value", Bytes("[typing]\nstyle=keys\0\n"), std::nullopt},
    };
    for (const Row& row : cases) {
        check::Case c(row.name);
        CHECK(SettingsValues::Parse(row.file).Text(kTypingStyleKey) == row.style);
    }
    check::Case c("general keys by their name alone");
    // Under [General] a key is looked up with no section before its name, which is why style in
    // that section does not answer for typing/style above.
    CHECK(SettingsValues::Parse("[General]\nwidth=800\n").Text("width") == std::u16string(u"800"));
}

// Tests the step after parsing: which texts count as a known style or form. Names are matched
// exactly, case included, and an unknown name gives the same result as a missing one.
void GivesTheProgramsSettings()
{
    struct Row {
        const char* name;
        std::string file;
        TypingStyle style;
        bool composed;
    };
    // The quotes keep the blank at the end, so that style matches no name. The form written as a
    // list has no value at all, so the composed form is not kept.
    const std::vector<Row> cases = {
        {"nothing stored", "", TypingStyle::Keys, false},
        {"every style", "[typing]\nstyle=phonetic-mandailing\n", TypingStyle::PhoneticMandailing, false},
        {"Simalungun", "[typing]\nstyle=phonetic-simalungun\n", TypingStyle::PhoneticSimalungun, false},
        {"composed", "[copy]\nform=composed\n", TypingStyle::Keys, true},
        {"standard", "[copy]\nform=standard\n", TypingStyle::Keys, false},
        {"both", "[copy]\nform=composed\n[typing]\nstyle=phonetic-toba\n", TypingStyle::PhoneticToba, true},
        // A style or form the program does not know: the defaults.
        {"unknown style", "[typing]\nstyle=phonetic-angkola\n", TypingStyle::Keys, false},
        {"style in other case", "[typing]\nstyle=Phonetic-Toba\n", TypingStyle::Keys, false},
        {"style with a blank inside quotes", "[typing]\nstyle=\"phonetic-toba \"\n", TypingStyle::Keys, false},
        {"menu text for a style", "[typing]\nstyle=Phonetic: Toba\n", TypingStyle::Keys, false},
        {"form in other case", "[copy]\nform=Composed\n", TypingStyle::Keys, false},
        {"form as a list", "[copy]\nform=composed, standard\n", TypingStyle::Keys, false},
    };
    for (const Row& row : cases) {
        check::Case c(row.name);
        const ProgramSettings settings = ProgramSettingsOf(SettingsValues::Parse(row.file));
        // Both settings are compared in each row, so a bad style must also leave the form at its
        // default, and the other way round.
        CHECK_EQ(settings.typingStyle, row.style);
        CHECK_EQ(settings.copyKeepsComposedForm, row.composed);
    }
}

} // namespace

int main()
{
    ReadsValues();
    GivesTheProgramsSettings();
    return check::Result();
}
