#pragma once
// Whole texts converted between standard Unicode and the composing font's
// composed form, one conversion step (standardform.h) after another, so that
// what the conversions write is what the keys write.

#include "core/script/standardform.h"

#include <cstddef>
#include <string>
#include <string_view>

// The text in the given form.
std::u16string ConvertedText(std::u16string_view text, UnicodeForm to);

// Where a position (in code units, 0..text.size()) of the text before the
// conversion to the given form lands afterwards, so that the caret stays at
// the same character; a position beyond the text is taken as its end.
std::size_t ConvertedPosition(std::u16string_view text, std::size_t position, UnicodeForm to);

// Whether the text holds a code point that only the composing font draws as
// Batak: a composed syllable or its KA.
bool TextHoldsComposedForm(std::u16string_view text);

// How many code points without a standard form (kWithoutStandardForm) the text holds.
std::size_t CountWithoutStandardForm(std::u16string_view text);
