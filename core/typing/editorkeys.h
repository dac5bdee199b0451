#pragma once
// The editor's keys: a click of an on-screen key and a key-down in Batak
// mode, each answered once here (KeyAnswer) from what the text surface tells
// of the text at the caret, and carried out by the surface. What a key writes
// under the text's font, vowel sign U joining the consonant before the
// caret, the space key's two spaces, the phonetic rules and a pending
// backslash are decided here for every window; a front end only tells and
// applies.

#include "core/script/components.h"
#include "core/typing/keyanswer.h"
#include "core/typing/keystroke.h"
#include "core/typing/typingengine.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// The text area as the keys see it: what only the platform's text control
// can tell and do.
class TextSurface {
public:
    // At most `count` code units just before the selection start, each line
    // break as CR LF. Reads only those, however long the text.
    virtual std::u16string TextBeforeSelection(std::size_t count) const = 0;
    // The same, reaching back no further than the start of the line the text
    // area shows (word wrap counts): vowel sign U joins only a consonant on
    // the caret's own shown line.
    virtual std::u16string ShownLineBeforeSelection(std::size_t count) const = 0;
    // Where the selection stands (start and length, in the surface's own
    // positions; only compared with what it said before).
    virtual std::pair<std::size_t, std::size_t> SelectionNow() const = 0;
    // Whether the text is drawn in the composing font.
    virtual bool InComposingFont() const = 0;
    // Carries the answer out as typing: it joins the typing just before it
    // where the caret has not moved since.
    virtual void Apply(const KeyAnswer& answer) = 0;

protected:
    ~TextSurface() = default;
};

// The on-screen keys, told of every click that wrote (from the mouse, from
// start-up or from Batak mode): a character key shows the caption after it;
// the space key's caption is empty, and it keeps its own.
class OnScreenKeys {
public:
    virtual void KeyWritten(ComponentId key, std::u16string_view caption) = 0;

protected:
    ~OnScreenKeys() = default;
};

// What happened to a key-down: taken, or passed on to the control with the
// focus, which types `passedText` (its characters less those Batak mode
// drops) as it would have typed the key's. A taken key's characters not
// dropped (a comma with Caps Lock after NGA) go into the text after it.
struct KeyDownResult {
    bool taken = false;
    std::u16string passedText;

    bool operator==(const KeyDownResult&) const = default;
};

// What a click of a character key or the space key writes, given the text at
// the caret; its caption after the click comes with it.
struct KeyClick {
    KeyAnswer answer;
    std::u16string caption; // empty: the key shows no character (the space key)
};
KeyClick ClickOf(ComponentId key, bool composingFont, std::u16string_view shownLineBeforeSelection);

// The caption a click gives a character key: its label with the character.
std::u16string CaptionOf(ComponentId key, char16_t codePoint);

class EditorKeys {
public:
    EditorKeys(TextSurface& text, OnScreenKeys& keys);

    TypingStyle Style() const { return engine_.Style(); }
    void SetStyle(TypingStyle style) { engine_.SetStyle(style); }
    bool BatakMode() const { return engine_.BatakMode(); }
    // A backslash typed before the switch does not carry over.
    void SwitchMode();

    // A click of a character key or of the space key, from the mouse, from
    // start-up or from Batak mode: writes what the key writes and shows its
    // caption.
    void Click(ComponentId key);

    // A key-down while the text or a button has the focus. In Latin mode
    // every key passes on with all its characters.
    KeyDownResult KeyDown(const Keystroke& stroke);
    // Whether a character of the last key-down, arriving on its own after it
    // (as Windows sends WM_CHAR), is dropped: the result's passedText in
    // another shape.
    bool DropsCharacter(char16_t unit) const { return engine_.DropsCharacter(unit); }

private:
    TextSurface& text_;
    OnScreenKeys& keys_;
    TypingEngine engine_;
    // The selection as the last edit of the rules left it; a pending
    // backslash holds only while it stays so.
    std::pair<std::size_t, std::size_t> afterEdit_{std::size_t(-1), 0};
};
