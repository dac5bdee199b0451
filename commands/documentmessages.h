#pragma once
// What the file commands say to the user.

#include <string_view>

inline constexpr std::u16string_view kSaveChangesQuestion =
    u"The text has changed since it was last saved. Save it before it is lost?";
inline constexpr std::u16string_view kOpenCaption = u"Open a text file";
inline constexpr std::u16string_view kSaveCaption = u"Save the text as";
inline constexpr std::u16string_view kSavePdfCaption = u"Save the printed pages as a PDF file";
inline constexpr std::u16string_view kTextFileFilter = u"Text files (*.txt);;All files (*)";
inline constexpr std::u16string_view kPdfFileFilter = u"PDF files (*.pdf)";
// Followed by the file's path and a full stop.
inline constexpr std::u16string_view kPdfNotWritten = u"Could not write the PDF file ";
// Between the file's name and the window's designed title.
inline constexpr std::u16string_view kTitleSeparator = u" \u2014 ";
inline constexpr std::u16string_view kChangedMark = u"*";
