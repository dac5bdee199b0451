/*
 * Two stateless tests, the second putting the dialog's answer before the first, so that a
 * cancelled dialog or the composing font ends the decision before the text is scanned.
 */
#include "core/editing/fontchoice.h"

#include "core/script/composingfontname.h"
#include "core/script/textconversion.h"

bool OffersStandardUnicode(std::u16string_view textFontName, std::u16string_view text)
{
    return !IsComposingFontName(textFontName) && TextHoldsComposedForm(text);
}

bool OffersStandardUnicodeAfterFontDialog(bool confirmed, std::u16string_view textFontName,
                                          std::u16string_view text)
{
    return confirmed && OffersStandardUnicode(textFontName, text);
}
