/*
 * Fills one of two exclusive results: the flag alone with the other fields at their defaults, or
 * converted text and what conversion left over.
 */
#include "core/editing/klip.h"

#include "core/script/textconversion.h"

KlipCopy KlipOf(std::u16string_view wholeText, bool keepsComposedForm)
{
    KlipCopy copy;
    if (keepsComposedForm) {
        copy.copiesAsItStands = true;
        return copy;
    }
    copy.standardText = ConvertedText(wholeText, UnicodeForm::Standard);
    copy.setsClipboard = !copy.standardText.empty();
    copy.withoutStandardForm = CountWithoutStandardForm(copy.standardText);
    return copy;
}
