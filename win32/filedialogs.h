#pragma once
// The common file dialogs for a text file's path.

#include <windows.h>

#include <string>

// The path the user chose, or empty when the dialog was cancelled. `current`
// is the text's own file, where the dialog starts.
std::wstring AskOpenPath(HWND owner, const std::wstring& current);
// Asks before replacing an existing file; adds ".txt" to a name without a suffix.
std::wstring AskSavePath(HWND owner, const std::wstring& current);
// Where Save as PDF writes: as AskSavePath, with ".pdf".
std::wstring AskPdfPath(HWND owner, const std::wstring& suggested);
