#pragma once
// What the window's typing makes of a key pressed in the text area or on one
// of its buttons. The control that has the focus asks before it handles the
// key itself.

#include "core/typing/keystroke.h"

#include <QString>

struct KeyTyped {
    // The typing carried the key out (an edit, or what an on-screen key
    // writes): the focused control does nothing more with it.
    bool taken = false;
    // The key's characters that still go into the text: its own text less
    // those the typing drops. A taken key's go in only where the text area
    // has the focus; a key not taken is handled as usual with these.
    QString text;
};

class KeyTyping {
public:
    virtual KeyTyped TypeKey(const Keystroke& stroke) = 0;

protected:
    ~KeyTyping() = default;
};
