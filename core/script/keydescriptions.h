#pragma once
// What assistive technology hears for the window's buttons, as data both
// front ends read. A character key is named by what it writes in words and
// described by the character's Unicode name; a command button is described
// by what it does.

#include "core/script/characternames.h"
#include "core/script/components.h"
#include "core/texts/translatable.h"

#include <array>
#include <string_view>

struct CommandDescription {
    ComponentId key;
    const char* description; // translated in context "CommandDescription"
};

inline constexpr std::array<CommandDescription, 9> kCommandDescriptions = {{
    {"btSpasi", TRANSLATABLE("CommandDescription", "Writes two spaces at the caret")},
    {"btEnter", TRANSLATABLE("CommandDescription", "Adds an empty line at the end of the text")},
    {"btKlip", TRANSLATABLE("CommandDescription", "Copies the whole text to the clipboard")},
    {"btnPrint", TRANSLATABLE("CommandDescription", "Prints the text on the default printer")},
    {"Button1", TRANSLATABLE("CommandDescription", "Tells about the program and its font")},
    {"Button2", TRANSLATABLE("CommandDescription", "Chooses the font of the text and of the keys")},
    {"Button3", TRANSLATABLE("CommandDescription", "Clears the text")},
    {"Button4", TRANSLATABLE("CommandDescription", "Switches the keyboard between Latin and Batak typing")},
    {"Button5", TRANSLATABLE("CommandDescription", "No action")},
}};

// A Unicode name's kind in words; the letter's own name stays as Unicode
// spells it ("letter BA").
struct SpokenKind {
    std::string_view prefix;
    const char* words; // translated in context "KeyName"
};

inline constexpr std::array<SpokenKind, 6> kSpokenKinds = {{
    {"BATAK LETTER ", TRANSLATABLE("KeyName", "letter %1")},
    {"BATAK VOWEL SIGN ", TRANSLATABLE("KeyName", "vowel sign %1")},
    {"BATAK CONSONANT SIGN ", TRANSLATABLE("KeyName", "consonant sign %1")},
    {"BATAK SIGN ", TRANSLATABLE("KeyName", "sign %1")},
    {"BATAK SYMBOL ", TRANSLATABLE("KeyName", "symbol %1")},
    {"SUNDANESE LETTER ", TRANSLATABLE("KeyName", "Sundanese letter %1")},
}};

// The code point the composing font draws as KA.
inline constexpr char16_t kComposingKa = 0x1BF4;

// The code point's Unicode name; empty where kCharacterNames has none.
constexpr std::string_view UnicodeNameOf(char16_t codePoint)
{
    for (const CharacterName& entry : kCharacterNames) {
        if (entry.codePoint == codePoint)
            return entry.name;
    }
    return {};
}
