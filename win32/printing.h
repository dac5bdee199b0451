#pragma once
// Print: the text area's lines as it shows them, one printed line each, on
// the default printer through GDI, in the text font at the text area's size.
// Save as PDF: the same pages through Windows' own PDF printer into a file.

#include "win32/textarea.h"

#include "core/document/document.h"

#include <windows.h>

#include <string>

// Prints at once (no dialog); a missing or unusable printer is reported in
// a message box over `owner` and nothing is printed.
void PrintLines(HWND owner, const TextArea& textArea, const std::u16string& fontName, int fontPoints);

// The name of Windows' own PDF printer.
inline constexpr wchar_t kPdfPrinterName[] = L"Microsoft Print to PDF";

// Asks for a PDF file (starting at `suggestedPath`) and prints the pages
// there through Windows' PDF printer; where Windows has none, says how to
// get it instead.
std::wstring SaveLinesAsPdf(HWND owner, const TextArea& textArea, const std::u16string& fontName, int fontPoints,
                           const DialogStart& start);
