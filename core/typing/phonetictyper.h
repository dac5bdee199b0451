#pragma once
// The phonetic typing styles' engine: turns one typed Latin character into
// an edit of the text before the caret, by the rules of core/typing/phoneticrules.h.
// It sees only the text before the caret; what follows the caret stays.

#include "core/typing/typingstyle.h"

#include <optional>
#include <string>
#include <string_view>

// Remove replaceBefore code units just before the caret, then insert `insert`
// there. Both empty: the key is used up and writes nothing.
struct PhoneticEdit {
    int replaceBefore = 0;
    std::u16string insert;

    bool operator==(const PhoneticEdit&) const = default;
};

class PhoneticTyper {
public:
    // The edit for a character typed in a phonetic style, given the text
    // before the caret (its last kPhoneticLookBehind code units are enough).
    // Every ASCII letter and the backslash are the engine's; a letter that no
    // rule has (z) writes nothing, so no Latin letter slips into Batak text.
    // The engine reads composed code points and U+1BF4 as the standard code
    // units they stand for, rewrites those it acts on, and writes only
    // standard Unicode. A backslash writes nothing itself and makes the next
    // character, whatever it is, write itself. Anything else (digits,
    // punctuation, space, Enter, Backspace, Delete) gives nullopt: the caller handles
    // it as the keys style does. So does every character in the keys style.
    // Call it for no Ctrl combination: those go to the text area untouched.
    std::optional<PhoneticEdit> Type(TypingStyle style, std::u16string_view beforeCaret, char16_t typed);

    // Forgets a pending backslash, e.g. when the caret moves or the style changes.
    void Reset();

private:
    bool backslashPending_ = false;
};

// The text before the caret after the edit; for the tests and for callers
// that rebuild the text themselves.
std::u16string AppliedTo(std::u16string_view beforeCaret, const PhoneticEdit& edit);
