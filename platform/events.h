#pragma once
// Event handler types shared by the window, its keys and its text area.

#include "core/typing/keystroke.h"

#include <QObject>
#include <QStringList>
#include <cstdint>
#include <functional>

using TObject = QObject;

// OnClick, OnCreate: the sender is the component that fired the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// OnKeyDown: Key is the physical key (core/typing/keystroke.h); setting it to
// KeyboardKey::None consumes the key-down, as does a key the program does
// not know. Stroke is the whole key-down: the
// same key, its characters, Shift, Caps Lock, Ctrl and Alt.
using TKeyEvent = std::function<void(TObject* Sender, KeyboardKey& Key, const Keystroke& Stroke)>;

// OnKeyPress: Key is one UTF-16 code unit on its way into a control;
// setting it to 0 drops it.
using TKeyPressEvent = std::function<void(TObject* Sender, char16_t& Key)>;

// OnCloseQuery: set CanClose to false to keep the window open.
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// OnDropFiles: local files dropped on the window, by path.
using TDropFilesEvent = std::function<void(TObject* Sender, const QStringList& Paths)>;
