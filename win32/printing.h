#pragma once
// Print: the text area's lines as it shows them, one printed line each, on
// the default printer through GDI, in the text font at the text area's size.

#include "win32/textarea.h"

#include <windows.h>

#include <string>

// Prints at once (no dialog); a missing or unusable printer is reported in
// a message box over `owner` and nothing is printed.
void PrintLines(HWND owner, const TextArea& textArea, const std::u16string& fontName, int fontPoints);
