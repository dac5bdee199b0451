/*
 * Walks a text through NextConversionStep, for the converted text and for caret positions alike,
 * so that the two agree.
 */
#include "core/script/textconversion.h"

#include <algorithm>

std::u16string ConvertedText(std::u16string_view text, UnicodeForm to)
{
    std::u16string converted;
    // Only the conversion to standard form can lengthen the text, one unit becoming two; the extra
    // eighth is an estimate that append may outgrow.
    converted.reserve(to == UnicodeForm::Standard ? text.size() + text.size() / 8 : text.size());
    for (std::size_t at = 0; at < text.size();) {
        const ConversionStep step = NextConversionStep(text, at, to);
        converted.append(step.written.data(), step.writtenCount);
        at += step.read;
    }
    return converted;
}

std::size_t ConvertedPosition(std::u16string_view text, std::size_t position, UnicodeForm to)
{
    const std::size_t end = std::min(position, text.size());
    std::size_t converted = 0;
    // A position inside a pair lands after the composed unit: in 1BC0 1BEE, position 1 becomes 1
    // when composing.
    for (std::size_t at = 0; at < end;) {
        const ConversionStep step = NextConversionStep(text, at, to);
        converted += step.writtenCount;
        at += step.read;
    }
    return converted;
}

bool TextHoldsComposedForm(std::u16string_view text)
{
    return std::ranges::any_of(text, IsComposedForm);
}

std::size_t CountWithoutStandardForm(std::u16string_view text)
{
    return std::size_t(std::ranges::count_if(text, [](char16_t unit) {
        return std::ranges::find(kWithoutStandardForm, unit) != kWithoutStandardForm.end();
    }));
}
