#pragma once
// Where the selection start stands among the lines the text area shows.

#include "qt/textarea.h"

struct CaretLineColumn {
    VisualLine line;     // the shown line that holds the selection start
    qsizetype column = 0; // code units of that line before the selection start
};

// Works from the selection start's own paragraph, so its cost does not grow
// with the text, and is exact for any text size and line length.
CaretLineColumn GetCaretLineColumn(const TextArea& textArea);
