#pragma once
// The typing engine as an input method of other programs sees it: the word
// being typed stays in a preedit of its own while the rules may still change
// it, and goes into the program (is committed) when a key the rules do not
// take comes, or when the front end says so. Every program is served the same
// way, whether it offers the text around the caret or not. What is committed
// is standard Unicode, in the order it is stored.

#include "typing/typingengine.h"

#include <QString>

// What a key-down does: first commit `commit` (empty: nothing), then show the
// preedit; `taken` says the key is used up, else it goes on to the program.
struct PreeditStep {
    QString commit;
    bool taken = false;

    bool operator==(const PreeditStep&) const = default;
};

class PreeditTyping {
public:
    explicit PreeditTyping(TypingStyle style = TypingStyle::PhoneticToba);

    TypingStyle Style() const { return engine_.Style(); }
    // The preedit of the old style is dropped; commit it first if it must stay.
    void SetStyle(TypingStyle style);

    // Shift, Ctrl, Alt and Caps Lock on their own pass on and change nothing.
    // Under a phonetic style: letters and the backslash go through the rules
    // into the preedit; Backspace takes one code unit off it and Escape drops
    // it (both pass on when it is empty); every other key, and any key with
    // Ctrl or Alt held, commits the preedit and passes on. Under the keys
    // style each mapped key commits its character at once, the Latin
    // characters of unmapped keys are used up, and the rest pass on.
    PreeditStep KeyDown(const Keystroke& stroke);

    const QString& Preedit() const { return preedit_; }

    // The preedit, for the front end to commit (the focus went elsewhere, the
    // input method was switched); afterwards the preedit is empty.
    QString TakePreedit();

    // Drops the preedit, e.g. after the program committed it itself.
    void Clear();

private:
    TypingEngine engine_;
    QString preedit_;
};
