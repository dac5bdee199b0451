#pragma once
// The click of a character key: the key shows its label with its character,
// then the character goes into the text area in place of the selection.

class TButton;
class TMemo;

void ClickCharacterKey(TButton& key, TMemo& memo);

// The vowel sign U part of a click on btPU: under the composing font it joins
// the consonant before the caret; under any other it goes in at the
// selection start and the selection stays after it.
void WriteVowelSignU(TMemo& memo);
