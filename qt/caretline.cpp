/*
 * Finds the shown line that holds the selection start and counts the offset into it.
 */
#include "qt/caretline.h"

CaretLineColumn GetCaretLineColumn(const TextArea& textArea)
{
    const qsizetype selStart = textArea.SelectionStart();
    VisualLine line = textArea.VisualLineAt(selStart);
    const qsizetype column = selStart - line.start;
    return {std::move(line), column};
}
