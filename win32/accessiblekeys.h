#pragma once
// What assistive technology hears for the window's buttons, and what their
// tooltips say, in the same words as the Qt window (core/typing/spokenkeys.h,
// here in the user's language). A character key is named
// by what it writes in words and its label ("vowel sign U, $U") and
// described (tooltip too) by the character's Unicode name and its key in
// Batak mode; a command button keeps its caption as its name, since captions
// such as AGREE/CLEAR change, and is described by what it does. The mode
// button's name says the mode.

#include "core/script/keytable.h"
#include "core/typing/typingstyle.h"

#include <string>

// The key's accessible name: what it writes, then its label.
std::u16string KeyAccessibleName(const KeyRow& row, bool composingFont);

// The key's description and tooltip: the character it writes, then the key
// that clicks it in Batak mode.
std::u16string KeyDescription(const KeyRow& row, bool composingFont);

// What a command button does; empty for a component that is no command button.
std::u16string DescriptionOfCommand(ComponentId button);

// The mode button's name and description, which follow the mode and the style.
std::u16string ModeButtonName(bool batakMode, TypingStyle style);
std::u16string ModeButtonDescription(TypingStyle style);
