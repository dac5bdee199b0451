#pragma once
// Batak mode and the on-screen keys in the window: the core's EditorKeys
// decides what each key and click writes; this carries it out on the text
// area (its typing path, so that keys typed one after another are one undo
// step) and shows the clicked key's caption. The text area and the buttons
// hand it each key pressed on them. The Mode button switches Batak mode.

#include "core/typing/editorkeys.h"
#include "qt/keytyping.h"

#include <QString>
#include <functional>

class KeyButton;
class TextArea;

class WindowTyping : public KeyTyping, private TextSurface, private OnScreenKeys {
public:
    // keyButton finds an on-screen key's button; written is told of every
    // click of a character key or the space key (from the mouse, start-up or
    // Batak mode), once it has written.
    WindowTyping(TextArea& textArea, std::function<KeyButton*(ComponentId)> keyButton,
                 std::function<void(ComponentId)> written);

    TypingStyle Style() const { return keys_.Style(); }
    void SetStyle(TypingStyle style) { keys_.SetStyle(style); }

    bool BatakMode() const { return keys_.BatakMode(); }
    // A backslash typed before the switch does not carry over.
    void SwitchMode() { keys_.SwitchMode(); }

    // A click of a character key or the space key.
    void Click(ComponentId key);

    // Carries the key out and says which of its characters still go into
    // the text: in Latin mode all of them.
    KeyTyped TypeKey(const Keystroke& stroke) override;

private:
    std::u16string TextBeforeSelection(std::size_t count) const override;
    std::u16string ShownLineBeforeSelection(std::size_t count) const override;
    std::pair<std::size_t, std::size_t> SelectionNow() const override;
    bool InComposingFont() const override;
    void Apply(const KeyAnswer& answer) override;
    void KeyWritten(ComponentId key, std::u16string_view caption) override;

    TextArea& textArea_;
    std::function<KeyButton*(ComponentId)> keyButton_;
    std::function<void(ComponentId)> written_;
    EditorKeys keys_;
};

// The Mode button: switches the typing's mode, shows it, and puts the focus
// in the text.
void SwitchTypingMode(WindowTyping& typing, KeyButton& modeButton, TextArea& textArea);
