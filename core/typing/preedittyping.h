#pragma once
// The typing engine as an input method of other programs sees it: the word
// being typed stays in a preedit of its own while the rules may still change
// it, and goes into the program (is committed) when a key the rules do not
// take comes, or when the front end says so. Where the program offers the
// text before the caret (its surrounding text), the rules read it as the
// window's rules read the text area: a vowel after a committed consonant with
// its killer takes the killer's place, g after a committed NA and killer makes
// the final -ng; the code units they rewrite are deleted from the program and
// typed again in the preedit. What is committed is standard Unicode, in the
// order it is stored.

#include "core/typing/typingengine.h"

#include <cstddef>
#include <string>
#include <string_view>

// What a key-down does: first delete `deleteBefore` characters (code points,
// as the frameworks count them) of the program's text just before the caret,
// then commit `commit` (empty: nothing), then show the preedit; `taken` says
// the key is used up, else it goes on to the program.
struct PreeditStep {
    std::u16string commit;
    bool taken = false;
    std::size_t deleteBefore = 0;

    bool operator==(const PreeditStep&) const = default;
};

class PreeditTyping {
public:
    explicit PreeditTyping(TypingStyle style = TypingStyle::PhoneticToba);

    TypingStyle Style() const { return engine_.Style(); }
    // The preedit of the old style is dropped; commit it first if it must stay.
    void SetStyle(TypingStyle style);

    // Shift, Ctrl, Alt, Meta, Caps Lock and Num Lock on their own pass on and
    // change nothing.
    // Under a phonetic style: letters and the backslash go through the rules
    // into the preedit; Backspace takes one code unit off it and Escape drops
    // it (both pass on when it is empty); every other key, and any key with
    // Ctrl or Alt held, commits the preedit and passes on. Under the keys
    // style each mapped key commits its character at once, the Latin
    // characters of unmapped keys are used up, and the rest pass on.
    // programBefore is the program's text just before the caret and the
    // preedit (its last kPhoneticLookBehind code units are enough), empty
    // where the program offers none.
    PreeditStep KeyDown(const Keystroke& stroke, std::u16string_view programBefore = {});

    const std::u16string& Preedit() const { return preedit_; }

    // The preedit, for the front end to commit (the focus went elsewhere, the
    // input method was switched); afterwards the preedit is empty.
    std::u16string TakePreedit();

    // Drops the preedit, e.g. after the program committed it itself.
    void Clear();

private:
    // A phonetic style's key-down where the rules read the program's text too.
    PreeditStep KeyDownAfter(std::u16string_view programBefore, const Keystroke& stroke);

    TypingEngine engine_;
    std::u16string preedit_;
};
