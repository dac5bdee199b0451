/*
 * Builds the translated phrases that describe an on-screen key in words: the character it writes,
 * its spoken name, the physical keys that reach it in Batak mode, and what a command button does.
 * The functions keep no state; each takes the translator as an argument and returns a new string.
 * KeyDescription joins the character's description to the list of physical keys, while
 * KeyAccessibleName builds on KeyWrites for a shorter name.
 */
#include "core/typing/spokenkeys.h"

#include "core/script/keydescriptions.h"
#include "core/texts/hex.h"
#include "core/typing/keymaps.h"
#include "core/typing/uskeys.h"

#include <array>
#include <string_view>

namespace {
// Widens each char to one UTF-16 code unit without decoding, so the text must be pure ASCII; the
// bytes of a UTF-8 sequence would become separate wrong characters.
std::u16string FromAscii(std::string_view text)
{
    return std::u16string(text.begin(), text.end());
}

// Scans the whole map instead of stopping at the first match, since several physical keys may
// write the same component.
template <std::size_t N>
void AddWays(std::u16string& ways, const std::array<KeyMapRow, N>& map, ComponentId key, std::u16string_view prefix,
             const Translator& translator)
{
    for (const KeyMapRow& row : map) {
        if (row.key != key)
            continue;
        // Testing the shared string, not a loop counter, also puts the separator between the last
        // way of one map and the first of the next.
        if (!ways.empty())
            ways += translator("BatakModeKeys", TRANSLATABLE("BatakModeKeys", " or "));
        ways += prefix;
        ways += PhysicalKeyName(row.physicalKey, translator);
    }
}
} // namespace

std::u16string CharacterDescription(char16_t codePoint, const Translator& translator)
{
    std::u16string number = u"U+";
    AppendHex(number, codePoint, 4);
    const std::string_view name = UnicodeNameOf(codePoint);
    if (name.empty())
        return number;
    // A note in parentheses is ours, in the user's language; a name stays as Unicode spells it.
    const std::string spelled(name);
    // The translator takes a C string, and a string_view need not end in a null, hence the copy in
    // spelled.
    return number + u' ' + (name.starts_with('(') ? translator("CharacterName", spelled.c_str()) : FromAscii(name));
}

std::u16string KeyWrites(const KeyRow& row, bool composingFont, const Translator& translator)
{
    const std::u16string label = KeyLabel(row);
    // The digit keys write characters of other scripts that the fonts draw as
    // Batak digits; the label is the digit.
    if (label.size() == 1 && label.front() >= u'0' && label.front() <= u'9')
        return Args(translator("KeyName", TRANSLATABLE("KeyName", "digit %1")), {label});
    const char16_t codePoint = row.CodePointUnder(composingFont);
    // Decided before the name lookup, so this code point is spoken as KA whatever name the table
    // holds for it.
    if (codePoint == kComposingKa)
        return Args(translator("KeyName", TRANSLATABLE("KeyName", "letter %1")), {u"KA"});
    const std::string_view name = UnicodeNameOf(codePoint);
    // The first matching prefix wins, so a longer prefix must stand before a shorter one that
    // begins it.
    for (const SpokenKind& kind : kSpokenKinds) {
        if (name.starts_with(kind.prefix))
            return Args(translator("KeyName", kind.words), {FromAscii(name.substr(kind.prefix.size()))});
    }
    if (name == "BATAK PANGOLAT")
        return translator("KeyName", TRANSLATABLE("KeyName", "pangolat"));
    if (name == "BATAK PANONGONAN")
        return translator("KeyName", TRANSLATABLE("KeyName", "panongonan"));
    // Reached also when the name is empty.
    return translator("KeyName", TRANSLATABLE("KeyName", "unassigned character"));
}

// A key labelled 1 gives "digit 1, 1" untranslated: what it writes, then its label.
std::u16string KeyAccessibleName(const KeyRow& row, bool composingFont, const Translator& translator)
{
    return Args(translator("KeyName", TRANSLATABLE("KeyName", "%1, %2")),
                {KeyWrites(row, composingFont, translator), KeyLabel(row)});
}

std::u16string KeyCharacterDescription(const KeyRow& row, bool composingFont, const Translator& translator)
{
    const char16_t codePoint = row.CodePointUnder(composingFont);
    std::u16string description = CharacterDescription(codePoint, translator);
    if (codePoint == kVowelSignU && composingFont)
        description += translator("KeyDescription",
                          TRANSLATABLE("KeyDescription", ", joined to the consonant before the caret"));
    return description;
}

std::u16string PhysicalKeyName(KeyboardKey key, const Translator& translator)
{
    // These keys print neither a letter nor a digit, so without a case here they would be named by
    // number below.
    switch (key) {
    case KeyboardKey::Comma:
        return translator("BatakModeKeys", TRANSLATABLE("BatakModeKeys", "Comma"));
    case KeyboardKey::Period:
        return translator("BatakModeKeys", TRANSLATABLE("BatakModeKeys", "Period"));
    case KeyboardKey::Grave:
        return translator("BatakModeKeys", TRANSLATABLE("BatakModeKeys", "Grave accent"));
    default:
        break;
    }
    // Letters and digits by what a US keyboard prints on them.
    const char16_t printed = UsCharacterOf(key, false);
    if (printed >= u'0' && printed <= u'9')
        return std::u16string(1, printed);
    // Capitals match the keycaps and do not imply Shift, which BatakModeKeys spells out as a
    // prefix: c becomes C.
    if (printed >= u'a' && printed <= u'z')
        return std::u16string(1, char16_t(printed - u'a' + u'A'));
    return Args(translator("BatakModeKeys", TRANSLATABLE("BatakModeKeys", "key %1")),
                {FromAscii(std::to_string(int(key)))});
}

std::u16string BatakModeKeys(ComponentId key, const Translator& translator)
{
    std::u16string ways;
    // Both calls append to the same string, unshifted ways first; a component on A in both maps
    // reads "A or Shift+A".
    AddWays(ways, kLowerCaseKeyMap, key, u"", translator);
    AddWays(ways, kUpperCaseKeyMap, key, u"Shift+", translator);
    return Args(translator("BatakModeKeys", TRANSLATABLE("BatakModeKeys", "Batak mode: %1")),
                {ways.empty() ? translator("BatakModeKeys", TRANSLATABLE("BatakModeKeys", "no key")) : ways});
}

std::u16string KeyDescription(const KeyRow& row, bool composingFont, const Translator& translator)
{
    return KeyCharacterDescription(row, composingFont, translator) + u". " + BatakModeKeys(row.key, translator);
}

std::u16string DescriptionOfCommand(ComponentId button, const Translator& translator)
{
    for (const CommandDescription& command : kCommandDescriptions) {
        if (command.key == button)
            return translator("CommandDescription", command.description);
    }
    // A button without a description yields an empty string.
    return {};
}
