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
inline constexpr const char* kUntitledName = QT_TRANSLATE_NOOP("Document", "Untitled");
// In the title, after the file's name, while the recovery copy cannot be written.
inline constexpr const char* kNoRecoveryCopy = QT_TRANSLATE_NOOP("Document", "no recovery copy: it cannot be written");

// Asked at start about a text left behind: the count, kCharacter(s), the
// file's name (or kNewTextName) and the time its copy was written.
inline constexpr const char* kRestoreQuestion =
    QT_TRANSLATE_NOOP("Document", "Mirong ended without saving %1 %2 of %3 at %4. Restore them?");
inline constexpr const char* kNewTextName = QT_TRANSLATE_NOOP("Document", "a new text");
inline constexpr const char* kCharacter = QT_TRANSLATE_NOOP("Document", "character");
inline constexpr const char* kCharacters = QT_TRANSLATE_NOOP("Document", "characters");

// Several files dropped at once: the names of those after the first.
inline constexpr const char* kDroppedNotOpened =
    QT_TRANSLATE_NOOP("Document", "One file opens at a time. Not opened: %1.");

// After the reason a file is not UTF-8.
inline constexpr const char* kOfferWindows1252 =
    QT_TRANSLATE_NOOP("Document", "It may be text from an older Windows editor (Windows-1252). Open it as "
                                  "Windows-1252? It will then be saved as UTF-8.");
// The first save of a text opened as Windows-1252; followed by the file's name and a full stop.
inline constexpr const char* kSavedAsUtf8 =
    QT_TRANSLATE_NOOP("Document", "The text was opened as Windows-1252 and is now saved as UTF-8: ");
