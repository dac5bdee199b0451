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
// Where the title shows the unsaved mark ("*"); Qt fills it in.
inline constexpr std::u16string_view kMarkPlace = u"[*]";
// A changed text that has no file yet.
inline constexpr std::u16string_view kUntitledName = u"Untitled";

// Asked at start about a text left behind: the count, "character(s)", the
// file's name (or kNewTextName) and the time its copy was written.
inline constexpr std::u16string_view kRestoreQuestion =
    u"Mirong ended without saving %1 %2 of %3 at %4. Restore them?";
inline constexpr std::u16string_view kNewTextName = u"a new text";

// After the reason a file is not UTF-8.
inline constexpr std::u16string_view kOfferWindows1252 =
    u"It may be text from an older Windows editor (Windows-1252). Open it as Windows-1252? It will then be saved as "
    u"UTF-8.";
// The first save of a text opened as Windows-1252; followed by the file's name and a full stop.
inline constexpr std::u16string_view kSavedAsUtf8 = u"The text was opened as Windows-1252 and is now saved as UTF-8: ";
