#pragma once
// The system clipboard, for text that is not the text area's selection.

#include <QString>

// Puts the text on the clipboard with every line break LF, as the programs of
// a Linux desktop write them (a CR there would stay in a file saved from
// them); its code points otherwise exactly as given.
void SetClipboardText(const QString& text);
