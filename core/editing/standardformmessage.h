#pragma once
// What the user is told when text leaves the program in standard Unicode but
// some of its characters have no standard form (kWithoutStandardForm): each
// such character by its code point, how often it occurs and the keys that
// write it. Both front ends show these words, in the language of their
// Translator (context "StandardUnicode").

#include "core/texts/text.h"

#include <string>
#include <string_view>

// Empty when the text holds no such character.
std::u16string NoStandardFormMessage(std::u16string_view standardText, const Translator& translator);
