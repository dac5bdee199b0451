#pragma once
// The typing engine at work in the window: the key preview hands each
// key-down to it with the text before the caret; an edit goes into the text
// area as typing, a key it names is clicked, and the text area's character
// filter asks it which characters of the key-down to drop.

#include "core/typing/typingengine.h"
#include "platform/keylookup.h"

#include <QString>
#include <cstdint>

class TButton;
class TForm;
class TMemo;

class WindowTyping {
public:
    TypingStyle Style() const { return engine_.Style(); }
    void SetStyle(TypingStyle style) { engine_.SetStyle(style); }

    // The window's key-down: carries out the engine's action and consumes
    // the key (Key := KeyboardKey::None), or leaves Key for the focused control. The mode is
    // the window's key-preview flag, which the engine follows.
    void KeyDown(KeyboardKey& Key, const Keystroke& stroke, bool batakMode, TMemo& memo, const KeyLookup& keys);

    // The text area's character filter (Key := 0 drops the character).
    void FilterCharacter(char16_t& Key, bool batakMode);

    // Forgets a pending backslash, e.g. when the mode switches.
    void Reset();

private:
    TypingEngine engine_;
    // The selection as the last edit left it; a pending backslash holds only
    // while it stays so.
    qsizetype selStartAfterEdit_ = -1;
    qsizetype selLengthAfterEdit_ = 0;
};

// Replaces the selection and the edit's code units before it with the edit's
// text, through the text area's typing path; an edit that writes nothing
// leaves text and selection alone.
void ApplyPhoneticEdit(TMemo& memo, const PhoneticEdit& edit);

// The Mode button: switches mode (the window's key-preview flag), shows it,
// and puts the focus in the text.
void SwitchTypingMode(TForm& form, TButton& modeButton, TMemo& memo);
