#pragma once
// What follows the font dialog, decided on the text and the font's name.

#include <string_view>

// Whether to ask once to convert the whole text to standard Unicode: the
// text area's font is not the composing font and the text holds code points
// that only the composing font draws as Batak (any other font shows Lepcha
// letters or boxes).
bool OffersStandardUnicode(std::u16string_view textFontName, std::u16string_view text);

// After the font dialog closes: the question above comes only when the user
// confirmed a font; Cancel changes no font and asks nothing.
bool OffersStandardUnicodeAfterFontDialog(bool confirmed, std::u16string_view textFontName,
                                          std::u16string_view text);
