#pragma once
// The clipboard as Unicode plain text (CF_UNICODETEXT): other programs read
// Batak from nothing else.

#include <windows.h>

#include <string>

// Whether the clipboard now holds the text.
bool SetClipboardUnicodeText(HWND owner, const std::u16string& text);
