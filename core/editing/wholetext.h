#pragma once
// The commands that rewrite the whole text: the conversions between standard
// Unicode and the composed form, and the sign-order fixer. Each answers with
// the new text and where the caret goes, or nothing when the text would stay
// as it is, so that no empty step is left for undo to walk through.

#include "core/script/standardform.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct RewrittenText {
    std::u16string text;
    std::size_t caret = 0;

    bool operator==(const RewrittenText&) const = default;
};

// The caret stays at the same character.
std::optional<RewrittenText> WholeTextConverted(std::u16string_view text, std::size_t caret, UnicodeForm to);

// Signs only change places: the caret keeps its position.
std::optional<RewrittenText> SignOrderFixed(std::u16string_view text, std::size_t caret);

// A line as it goes to the printer. The composing font shapes the standard
// form of a syllable into the glyphs of its composed code point, and a PDF's
// text layer (search, copy, screen readers) then reads Batak in place of
// Lepcha letters; under other fonts a line prints as it stands.
std::u16string PrintedLine(std::u16string_view line, std::u16string_view fontName);
