#pragma once
// The system clipboard, for text that is not the text area's selection.

#include <QString>

// Puts the text on the clipboard exactly as given, line breaks included.
void SetClipboardText(const QString& text);
