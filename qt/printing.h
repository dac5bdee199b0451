#pragma once
// The Print command: the text area's lines, as it shows them, on the default
// printer in the text font, one printed line per shown line.

class TextArea;
struct PrintTarget;

// Where the Print command prints (the default printer, or the PDF file a
// test or benchmark set).
void PrintLines(TextArea& memo);
// On that target: a PDF file gets the same pages a printer would.
void PrintLines(TextArea& memo, const PrintTarget& target);
