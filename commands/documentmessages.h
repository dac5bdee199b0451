#pragma once
// What the file commands say to the user, translated where they are shown
// (context "Document").

#include <QtGlobal>

#include <string_view>

inline constexpr const char* kSaveChangesQuestion =
    QT_TRANSLATE_NOOP("Document", "The text has changed since it was last saved. Save it before it is lost?");
inline constexpr const char* kOpenCaption = QT_TRANSLATE_NOOP("Document", "Open a text file");
inline constexpr const char* kSaveCaption = QT_TRANSLATE_NOOP("Document", "Save the text as");
inline constexpr const char* kSavePdfCaption = QT_TRANSLATE_NOOP("Document", "Save the printed pages as a PDF file");
inline constexpr const char* kTextFileFilter = QT_TRANSLATE_NOOP("Document", "Text files (*.txt);;All files (*)");
inline constexpr const char* kPdfFileFilter = QT_TRANSLATE_NOOP("Document", "PDF files (*.pdf)");
// Followed by the file's path and a full stop.
inline constexpr const char* kPdfNotWritten = QT_TRANSLATE_NOOP("Document", "Could not write the PDF file ");
// Between the file's name and the window's designed title.
inline constexpr std::u16string_view kTitleSeparator = u" \u2014 ";
inline constexpr std::u16string_view kChangedMark = u"*";
