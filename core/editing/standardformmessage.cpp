/*
 * Turns standard text into one translated sentence about the characters conversion could not
 * change. Each code point of kWithoutStandardForm is counted over the whole text, so entries
 * follow that list's order and not their order in the text. KeysWriting supplies the keys for an
 * entry, and the total picks the sentence around the list.
 */
#include "core/editing/standardformmessage.h"

#include "core/script/keytable.h"
#include "core/script/standardform.h"
#include "core/texts/hex.h"

#include <algorithm>
#include <vector>

namespace {
std::u16string Decimal(std::size_t value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// "the key $U", "the keys A and Qa"; empty when no key writes the code point.
std::u16string KeysWriting(char16_t codePoint, const Translator& translator)
{
    // Both code points of a row count, since the text does not tell under which font it was typed.
    // U+1BF9 stands in two rows and gives "the keys Riak and (X)Riak" in English.
    std::vector<std::u16string> names;
    for (const KeyRow& key : kKeyTable) {
        if (key.codePoint == codePoint || key.composingCodePoint == codePoint)
            names.push_back(KeyLabel(key));
    }
    if (names.empty())
        return {};
    if (names.size() == 1)
        return Args(translator("StandardUnicode", TRANSLATABLE("StandardUnicode", "the key %1")), {names.front()});
    std::u16string first;
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
        first += (i > 0 ? u", " : u"") + names[i];
    return Args(translator("StandardUnicode", TRANSLATABLE("StandardUnicode", "the keys %1 and %2")), {first, names.back()});
}
} // namespace

std::u16string NoStandardFormMessage(std::u16string_view standardText, const Translator& translator)
{
    std::u16string list;
    std::size_t total = 0;
    for (char16_t codePoint : kWithoutStandardForm) {
        const auto count = std::size_t(std::count(standardText.begin(), standardText.end(), codePoint));
        if (count == 0)
            continue;
        total += count;
        std::u16string kind = u"U+" + Hex(codePoint);
        if (count > 1)
            kind += u" (" + Decimal(count) + u"\u00D7)";
        const std::u16string keys = KeysWriting(codePoint, translator);
        if (!keys.empty())
            kind += Args(translator("StandardUnicode", TRANSLATABLE("StandardUnicode", ", written by %1")), {keys});
        // A semicolon parts the entries because an entry can hold commas itself.
        list += (list.empty() ? u"" : u"; ") + kind;
    }
    if (total == 0)
        return {};
    // The total counts occurrences, not kinds: one character found twice makes a single entry but
    // takes the plural sentence.
    if (total == 1) {
        return Args(translator("StandardUnicode", TRANSLATABLE("StandardUnicode",
                                                "1 character has no standard Unicode form and was left as it is: %1. "
                                                "Other programs may show it as an empty box or not at all.")),
                    {list});
    }
    return Args(translator("StandardUnicode", TRANSLATABLE("StandardUnicode",
                                            "%1 characters have no standard Unicode form and were left as they are: "
                                            "%2. Other programs may show them as empty boxes or not at all.")),
                {Decimal(total), list});
}
