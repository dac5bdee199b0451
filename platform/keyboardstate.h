#pragma once
// The keyboard state as of the key message being handled: which of Ctrl and
// Shift are down, whether Caps Lock is on and the character the key types. The window records it from each
// key event before its key-down handler runs; tests may set it.

class QKeyEvent;

struct KeyboardState {
    bool ctrl = false;
    bool shift = false;
    bool capsLock = false;
    // The first code unit of the text the platform attaches to the key, as
    // the layout, Shift and Caps Lock made it; 0 when it attaches none.
    char16_t typed = 0;
};

// The state that a key event carries. Caps Lock comes from the native
// modifier mask (X11's and xkb's Lock bit), since Qt itself has no flag for it.
KeyboardState KeyboardStateOf(const QKeyEvent& event);

// The state of the key message now being handled.
KeyboardState CurrentKeyboardState();

// Makes the state of one key message current for the duration of its handling.
class KeyboardStateScope {
public:
    explicit KeyboardStateScope(const KeyboardState& state);
    ~KeyboardStateScope();
    KeyboardStateScope(const KeyboardStateScope&) = delete;
    KeyboardStateScope& operator=(const KeyboardStateScope&) = delete;

private:
    KeyboardState previous_;
};
