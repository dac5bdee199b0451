/*
 * Narrows the text to the selection, converts it, then counts in the result what conversion left.
 */
#include "core/editing/standardcopy.h"

#include "core/script/textconversion.h"

#include <algorithm>

StandardCopy StandardCopyOf(std::u16string_view text, std::size_t selectionStart, std::size_t selectionLength)
{
    // Without this limit substr would throw for a start past the end.
    const std::size_t start = std::min(selectionStart, text.size());
    const std::u16string_view copied = selectionLength == 0 ? text : text.substr(start, selectionLength);
    StandardCopy copy;
    copy.text = ConvertedText(copied, UnicodeForm::Standard);
    copy.withoutStandardForm = CountWithoutStandardForm(copy.text);
    return copy;
}
