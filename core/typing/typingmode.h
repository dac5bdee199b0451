#pragma once
// Batak mode's keys style: the physical keys of a US keyboard click the
// on-screen keys of core/typing/keymaps.h, and the Latin characters those keys
// would type are dropped. Plain functions of the keystroke.

#include "core/script/components.h"
#include "core/typing/keystroke.h"

#include <optional>

// The on-screen key a keystroke clicks in Batak mode: btSpasi for the space
// bar under any Shift or Caps Lock, else the upper-case map when exactly one
// of Shift and Caps Lock is on and the lower-case map otherwise; none with
// Ctrl held (Alt is not looked at) and none for a key the chosen map lacks.
std::optional<ComponentId> KeyClickedBy(const Keystroke& stroke);

// The character filter of Batak mode: the space, digits, "<", ">", the Latin
// letters and the grave accent never reach the text, whatever made them.
bool IsDroppedInBatakMode(char16_t unit);

// What a character key writes for programs other than the window: standard
// Unicode, its code point under any font but the composing one. None for a
// command button and for the keys whose code point Unicode leaves unassigned.
std::optional<char16_t> StandardCharacterOf(ComponentId key);
