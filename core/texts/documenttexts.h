#pragma once
// What the file commands say to the user, translated where they are shown.

#include "core/texts/text.h"

#include <string_view>

inline constexpr TextId kSaveChangesQuestion = 
    {"Document", TRANSLATABLE("Document", "The text has changed since it was last saved. Save it before it is lost?")};
inline constexpr TextId kOpenCaption = {"Document", TRANSLATABLE("Document", "Open a text file")};
inline constexpr TextId kSaveCaption = {"Document", TRANSLATABLE("Document", "Save the text as")};
inline constexpr TextId kSavePdfCaption = 
    {"Document", TRANSLATABLE("Document", "Save the printed pages as a PDF file")};
inline constexpr TextId kTextFileFilter = {"Document", TRANSLATABLE("Document", "Text files (*.txt);;All files (*)")};
inline constexpr TextId kPdfFileFilter = {"Document", TRANSLATABLE("Document", "PDF files (*.pdf)")};
// Followed by the file's path and a full stop.
inline constexpr TextId kPdfNotWritten = {"Document", TRANSLATABLE("Document", "Could not write the PDF file ")};
// Between the file's name and the window's designed title.
inline constexpr std::u16string_view kTitleSeparator = u" \u2014 ";
// Where the title shows the unsaved mark ("*"); Qt fills it in.
inline constexpr std::u16string_view kMarkPlace = u"[*]";
// A changed text that has no file yet.
inline constexpr TextId kUntitledName = {"Document", TRANSLATABLE("Document", "Untitled")};
// In the title, after the file's name, while the recovery copy cannot be written.
inline constexpr TextId kNoRecoveryCopy = 
    {"Document", TRANSLATABLE("Document", "no recovery copy: it cannot be written")};

// Asked at start about a text left behind: the count, kCharacter(s), the
// file's name (or kNewTextName) and the time its copy was written.
inline constexpr TextId kRestoreQuestion = 
    {"Document", TRANSLATABLE("Document", "Mirong ended without saving %1 %2 of %3 at %4. Restore them?")};
inline constexpr TextId kNewTextName = {"Document", TRANSLATABLE("Document", "a new text")};
inline constexpr TextId kCharacter = {"Document", TRANSLATABLE("Document", "character")};
inline constexpr TextId kCharacters = {"Document", TRANSLATABLE("Document", "characters")};

// Several files dropped at once: the names of those after the first.
inline constexpr TextId kDroppedNotOpened = 
    {"Document", TRANSLATABLE("Document", "One file opens at a time. Not opened: %1.")};

// After the reason a file is not UTF-8.
inline constexpr TextId kOfferWindows1252 = 
    {"Document", TRANSLATABLE("Document", "It may be text from an older Windows editor (Windows-1252). Open it as "
                                          "Windows-1252? It will then be saved as UTF-8.")};
// The first save of a text opened as Windows-1252; followed by the file's name and a full stop.
inline constexpr TextId kSavedAsUtf8 = 
    {"Document", TRANSLATABLE("Document", "The text was opened as Windows-1252 and is now saved as UTF-8: ")};
