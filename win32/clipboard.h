#pragma once
// The clipboard as Unicode plain text (CF_UNICODETEXT): other programs read
// Batak from nothing else.

#include <windows.h>

#include <string>

// Whether the clipboard now holds the text. Another program may hold the
// clipboard for a moment, so opening it is tried a few times.
bool SetClipboardUnicodeText(HWND owner, const std::u16string& text);
