#pragma once
// Batak mode under the chosen typing style. The keys style clicks on-screen
// keys (typing/typingmode.h); a phonetic style hands each typed Latin letter
// or backslash to the phonetic engine and writes its edit into the text area
// as one typed edit. Keys the engine does not take (digits, punctuation,
// space, Enter, Backspace) and every Ctrl combination go the keys style's way.

#include "keyset/keylookup.h"
#include "typing/phonetictyper.h"
#include "typing/typingstyle.h"

#include <QString>
#include <cstdint>

class TMemo;

class PhoneticTyping {
public:
    TypingStyle Style() const { return style_; }
    // A backslash typed under the old style does not carry over.
    void SetStyle(TypingStyle style);

    // The window's key-down in Batak mode: writes the engine's edit and
    // consumes the key (Key := 0), or leaves the key to MapKeyDown.
    void KeyDown(std::uint16_t& Key, TMemo& memo, const KeyLookup& keys);

    // The text area's character filter: drops the characters of a key-down
    // the engine took, so that a backslash or an escaped sign is not typed twice.
    void FilterCharacter(char16_t& Key) const;

    // Forgets a pending backslash, e.g. when the mode switches.
    void Reset();

private:
    TypingStyle style_ = TypingStyle::Keys;
    PhoneticTyper typer_;
    // The selection as the last edit left it; a pending backslash holds only
    // while it stays so.
    qsizetype selStartAfterEdit_ = -1;
    qsizetype selLengthAfterEdit_ = 0;
    bool swallowCharacters_ = false;
};

// Replaces the selection and the edit's code units before it with the edit's
// text, through the text area's typing path; an edit that writes nothing
// leaves text and selection alone.
void ApplyPhoneticEdit(TMemo& memo, const PhoneticEdit& edit);
