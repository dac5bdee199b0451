#pragma once
// Batak mode turns the Latin keys of the physical keyboard into clicks on the
// on-screen keys and drops the Latin characters they would type. The mode is
// the window's key-preview flag itself.

#include "keyset/keylookup.h"

#include <cstdint>

class TButton;
class TForm;
class TMemo;

// The window's key-down in Batak mode: clicks the mapped key and consumes the
// key-down (Key := 0), or leaves Key for the focused control.
void MapKeyDown(std::uint16_t& Key, const KeyLookup& keys);

// The text area's character filter: in Batak mode drops the swallowed ones.
void FilterCharacter(bool batakMode, char16_t& Key);

// The Mode button: switches mode, shows it, and puts the focus in the text.
void SwitchTypingMode(TForm& form, TButton& modeButton, TMemo& memo);
