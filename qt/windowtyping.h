#pragma once
// The typing engine at work in the window: the text area and the buttons
// hand it each key pressed on them, with the text before the caret; an edit
// goes into the text area as typing, and a key it names writes what that
// key writes. Batak mode is its state; the Mode button switches it.

#include "core/typing/typingengine.h"
#include "qt/keytyping.h"

#include <QString>
#include <functional>

class KeyButton;
class TextArea;

class WindowTyping : public KeyTyping {
public:
    // writeKey writes what the on-screen key writes when clicked.
    WindowTyping(TextArea& textArea, std::function<void(ComponentId)> writeKey);

    TypingStyle Style() const { return engine_.Style(); }
    void SetStyle(TypingStyle style) { engine_.SetStyle(style); }

    bool BatakMode() const { return engine_.BatakMode(); }
    // A backslash typed before the switch does not carry over.
    void SwitchMode();

    // Carries out the engine's action for the key and says which of its
    // characters still go into the text: in Latin mode all of them.
    KeyTyped TypeKey(const Keystroke& stroke) override;

private:
    void Reset();

    TextArea& textArea_;
    std::function<void(ComponentId)> writeKey_;
    TypingEngine engine_;
    // The selection as the last edit left it; a pending backslash holds only
    // while it stays so.
    qsizetype selStartAfterEdit_ = -1;
    qsizetype selLengthAfterEdit_ = 0;
};

// Replaces the selection and the edit's code units before it with the edit's
// text, through the text area's typing path; an edit that writes nothing
// leaves text and selection alone.
void ApplyPhoneticEdit(TextArea& textArea, const PhoneticEdit& edit);

// The Mode button: switches the typing's mode, shows it, and puts the focus
// in the text.
void SwitchTypingMode(WindowTyping& typing, KeyButton& modeButton, TextArea& textArea);
