#pragma once
// The typing engine as an input method of other programs sees it. Where the
// program tells its text before the caret (its surrounding text), each key
// types straight into that text: the key's letters are committed at once and
// the rules rewrite what stands before the caret through a deletion of
// surrounding text, as the window's rules rewrite the text area. Nothing then
// waits in a preedit that a click, the focus leaving or a switch of input
// method could lose or move. Where the program tells nothing, the word being
// typed stays in a preedit of its own while the rules may still change it, and
// goes into the program (is committed) when a key the rules do not take comes,
// or when the front end says so. What is committed is standard Unicode, in
// the order it is stored.

#include "core/typing/keyanswer.h"
#include "core/typing/typingengine.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How much of the program's text before the caret the front ends pass on
// (code points): what the rules read, and enough of the word being typed for
// Escape and Backspace to tell it still stands there.
inline constexpr std::size_t kProgramLookBehind = 64;

class PreeditTyping {
public:
    explicit PreeditTyping(TypingStyle style = TypingStyle::PhoneticToba);

    TypingStyle Style() const { return engine_.Style(); }
    // The preedit of the old style is dropped; commit it first if it must stay.
    void SetStyle(TypingStyle style);

    // The program reported its text just before the caret (the last
    // kProgramLookBehind code points or more; empty where text is selected,
    // which typing replaces): from now on keys type straight into it.
    void ProgramReported(std::u16string_view before);
    // The program offers its text but has not reported it yet (an empty
    // field reports nothing): keys type into it, reading only their own.
    void ProgramOffersText();
    // The program tells no text (none offered, or too long for it to tell):
    // the word waits in the preedit.
    void ProgramTellsNothing();
    // Whether keys type straight into the program's text.
    bool TypesIntoText() const { return offered_; }
    // Whether the typing was interrupted (Clear: the focus left and came
    // back, the input method was switched away and back, a click) and the
    // program has not reported its text since. A program reports only what
    // changes, so the front end reports what the framework last heard of
    // that text before the next key: a word continued there then ends as if
    // it had never been interrupted.
    bool NeedsProgramText() const { return offered_ && interrupted_; }

    // Shift, Ctrl, Alt, Meta, Caps Lock and Num Lock on their own pass on and
    // change nothing.
    // Under a phonetic style: letters and the backslash go through the rules;
    // Backspace takes the last code point off the word being typed (passes
    // on when there is none); Escape drops a word still waiting in the
    // preedit, but never what stands typed in the program's text, where it is
    // the program's key (it closes a popup, leaves a field); every other key, and
    // any key with Ctrl or Alt held, ends the word and passes on, except that
    // typing into the program's text commits the characters such a key types
    // (a space, a full stop) itself. Under the
    // keys style each mapped key commits its character at once, the Latin
    // characters of unmapped keys are used up, and the rest pass on.
    // The answer counts its deletion in code points, as both frameworks
    // count surrounding text; its text is committed, then the preedit shown.
    KeyAnswer KeyDown(const Keystroke& stroke);

    const std::u16string& Preedit() const { return preedit_; }

    // The preedit, for the front end to commit (the focus went elsewhere, the
    // input method was switched); afterwards the preedit is empty and the
    // word ended.
    std::u16string TakePreedit();

    // Drops the preedit and ends the word, e.g. after the program committed
    // the preedit itself or moved the caret; what stands before the caret is
    // unknown until the program reports it (NeedsProgramText).
    void Clear();

private:
    // A phonetic style's key-down typed straight into the program's text.
    KeyAnswer KeyDownIntoText(const Keystroke& stroke);
    // Records what a step does to the program's text before the caret.
    void Apply(std::size_t deletedUnits, std::u16string_view committed);
    // What stands before the caret is unknown until the program reports it
    // (it reports its own change after a key passed on to it).
    void ForgetProgramText();

    TypingEngine engine_;
    std::u16string preedit_;
    // The program offers its text. programBefore_ holds what is known of its
    // end: as last reported, changed by our own steps since; only their
    // commits after a key passed on or the caret moved, until the program
    // reports again.
    bool offered_ = false;
    // From the start and from Clear until the program reports again.
    bool interrupted_ = true;
    std::u16string programBefore_;
    // The program's text after each deletion and commit of ours that it has
    // not reported yet, oldest first: its reports lag behind the keys (the
    // program may send the next key before it took our last commit), and a
    // report of one of these is old news, not a change of its own.
    std::vector<std::u16string> unreported_;
    // The end of programBefore_ that the word being typed put there.
    std::u16string typed_;
};
