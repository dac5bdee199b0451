/*
 * Builds the whole new text first and compares it with the old, so an unchanged text still costs a
 * full pass before it yields nothing.
 */
#include "core/editing/wholetext.h"

#include "core/script/composingfontname.h"
#include "core/script/signorder.h"
#include "core/script/textconversion.h"

std::optional<RewrittenText> WholeTextConverted(std::u16string_view text, std::size_t caret, UnicodeForm to)
{
    std::u16string converted = ConvertedText(text, to);
    if (converted == text)
        return std::nullopt;
    // The caret is mapped through the old text, as conversion can change the length; the moved
    // string is not read again.
    return RewrittenText{std::move(converted), ConvertedPosition(text, caret, to)};
}

std::optional<RewrittenText> SignOrderFixed(std::u16string_view text, std::size_t caret)
{
    std::u16string fixed = InStoredOrder(text);
    if (fixed == text)
        return std::nullopt;
    return RewrittenText{std::move(fixed), caret};
}

std::u16string PrintedLine(std::u16string_view line, std::u16string_view fontName)
{
    return IsComposingFontName(fontName) ? ConvertedText(line, UnicodeForm::Standard) : std::u16string(line);
}
