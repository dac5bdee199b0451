#pragma once
// The common file dialogs for a text file's path.

#include "core/document/document.h"

#include <windows.h>

#include <string>

// The path the user chose, or empty when the dialog was cancelled. The
// dialog starts in the folder given, offering the name given.
std::wstring AskOpenPath(HWND owner, const DialogStart& start);
// Asks before replacing an existing file; adds ".txt" to a name without a suffix.
std::wstring AskSavePath(HWND owner, const DialogStart& start);
// Where Save as PDF writes: as AskSavePath, with ".pdf".
std::wstring AskPdfPath(HWND owner, const DialogStart& start);

// The user's documents folder, where a first dialog starts.
std::u16string DocumentsFolder();
