#pragma once
// The typing engine: what one keystroke does to the text before the caret,
// under a typing style and a typing mode that are its own. It knows no window,
// no input method framework and no toolkit (standard C++ only); the window and
// the input methods each carry out its answer in their own way.

#include "core/script/components.h"
#include "core/typing/keystroke.h"
#include "core/typing/phonetictyper.h"
#include "core/typing/typingstyle.h"

#include <string_view>
#include <variant>

// The keystroke is not the engine's: the receiver handles it as usual (its
// characters may still be dropped, see TypingEngine::DropsCharacter).
struct PassOn {
    bool operator==(const PassOn&) const = default;
};

// What a keystroke does: pass on, edit the text before the caret (a
// PhoneticEdit: code units to replace just before the caret, text to put
// there; both empty when the key is used up and writes nothing), or click an
// on-screen key (the keys style, and the keys a phonetic style leaves to it).
using TypingAction = std::variant<PassOn, PhoneticEdit, ComponentId>;

class TypingEngine {
public:
    TypingStyle Style() const { return style_; }
    // A backslash typed under the old style does not carry over.
    void SetStyle(TypingStyle style);

    // Latin mode passes every keystroke on and drops no character.
    bool BatakMode() const { return batakMode_; }
    // A backslash typed in the other mode does not carry over.
    void SetBatakMode(bool on);

    // The action of one key-down, given the text before the caret (its last
    // kPhoneticLookBehind code units are enough). Under a phonetic style the
    // rules take the letters and the backslash; every other key, and every
    // key with Ctrl held, goes the keys style's way, but for the space bar,
    // which writes one space.
    TypingAction KeyDown(std::u16string_view beforeCaret, const Keystroke& stroke);

    // Whether a character of the last key-down, on its way into the text,
    // is dropped: all of them when the rules took the key-down, else the Latin
    // ones of Batak mode (IsDroppedInBatakMode).
    bool DropsCharacter(char16_t unit) const;

    // Forgets a pending backslash, e.g. when the caret moved.
    void Reset();

private:
    TypingStyle style_ = TypingStyle::Keys;
    bool batakMode_ = false;
    PhoneticTyper typer_;
    bool rulesTookKeyDown_ = false;
};
