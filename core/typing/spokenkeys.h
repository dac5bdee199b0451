#pragma once
// What assistive technology hears of the window's character keys and what
// their tooltips say, in the same words in every front end. A key is named by
// what it writes in words and its label ("vowel sign U, $U") and described by
// the character's Unicode name and the physical key that clicks it in Batak
// mode; a command button is described by what it does. The front end passes
// its translator; the words are those of kSpokenKinds and the contexts
// "KeyName", "KeyDescription", "CharacterName", "BatakModeKeys" and
// "CommandDescription".

#include "core/script/components.h"
#include "core/script/keytable.h"
#include "core/texts/text.h"
#include "core/typing/keystroke.h"

#include <string>

// "U+1BC0 BATAK LETTER A"; an unassigned code point has its note instead of a name.
std::u16string CharacterDescription(char16_t codePoint, const Translator& translator);

// What a click on the key writes, in words: "letter BA", "vowel sign U",
// "pangolat", "digit 2". The composing font changes what Ka writes.
std::u16string KeyWrites(const KeyRow& row, bool composingFont, const Translator& translator);

// The key's accessible name: what it writes, then its label.
std::u16string KeyAccessibleName(const KeyRow& row, bool composingFont, const Translator& translator);

// The character the key writes, described; under the composing font vowel
// sign U adds that it joins the consonant before the caret.
std::u16string KeyCharacterDescription(const KeyRow& row, bool composingFont, const Translator& translator);

// A key as printed on a US keyboard: "N", "7", "Comma", "Period", "Grave accent".
std::u16string PhysicalKeyName(KeyboardKey key, const Translator& translator);

// "Batak mode: N", "Batak mode: Shift+A", "Batak mode: O or Shift+O", or
// "Batak mode: no key". Shift stands for the upper-case map, which Caps Lock
// also selects (and Caps Lock with Shift selects the lower-case one).
std::u16string BatakModeKeys(ComponentId key, const Translator& translator);

// The key's description and tooltip: the character it writes, then the key
// that clicks it in Batak mode.
std::u16string KeyDescription(const KeyRow& row, bool composingFont, const Translator& translator);

// What a command button does; empty for a component that is no command button.
std::u16string DescriptionOfCommand(ComponentId button, const Translator& translator);
