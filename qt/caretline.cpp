#include "qt/caretline.h"

CaretLineColumn GetCaretLineColumn(const TMemo& memo)
{
    const qsizetype selStart = memo.SelStart();
    TVisualLine line = memo.VisualLineAt(selStart);
    const qsizetype column = selStart - line.start;
    return {std::move(line), column};
}
