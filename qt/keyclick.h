#pragma once
// What a character key writes, by a click or by Batak mode's typing: the key
// shows its label with its character, then the character goes into the text
// area in place of the selection.

#include "core/script/components.h"

class KeyButton;
class TextArea;

void WriteCharacterKey(ComponentId id, KeyButton& key, TextArea& memo);

// The vowel sign U part of a click on btPU: under the composing font it joins
// the consonant before the caret; under any other it goes in at the
// selection start and the selection stays after it.
void WriteVowelSignU(TextArea& memo);
