#pragma once
// How the physical keyboard reaches an on-screen key in Batak mode, read
// from the key maps themselves, for the key's tooltip.

#include "core/script/components.h"
#include "core/typing/keystroke.h"

#include <QString>

// A key as printed on a US keyboard: "N", "7", "Comma", "Period", "Grave accent".
QString PhysicalKeyName(KeyboardKey key);

// "Batak mode: N", "Batak mode: Shift+A", "Batak mode: O or Shift+O", or
// "Batak mode: no key". Shift stands for the upper-case map, which Caps Lock
// also selects (and Caps Lock with Shift selects the lower-case one).
QString BatakModeKeys(ComponentId key);
