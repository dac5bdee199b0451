/*
 * Looks up what vowel sign U makes of the code unit before the caret.
 */
#include "core/script/vowelsignu.h"


std::optional<std::u16string_view> ComposedReplacement(char16_t lookedFor)
{
    std::optional<std::u16string_view> replacement;
    // No early exit: a later row for the same unit wins, as in kRoles.
    for (const ComposeRow& row : kComposeTable) {
        if (row.lookedFor == lookedFor)
            replacement = row.replacement;
    }
    return replacement;
}

std::optional<std::u16string_view> VowelSignUJoining(std::u16string_view shownLineBeforeCaret)
{
    if (shownLineBeforeCaret.empty())
        return std::nullopt;
    return ComposedReplacement(shownLineBeforeCaret.back());
}
