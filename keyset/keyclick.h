#pragma once
// The click of a character key: the key shows its label with its character,
// then the character goes into the text area in place of the selection.

class TButton;
class TMemo;

void ClickCharacterKey(TButton& key, TMemo& memo);
