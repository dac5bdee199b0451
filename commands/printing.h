#pragma once
// The Print command: the text area's lines, as it shows them, on the default
// printer in the text font, one printed line per shown line.

class TMemo;
class TPrinter;

// On the application's printer.
void PrintLines(TMemo& memo);
// On that printer (one pointed at a PDF file prints the same pages there).
void PrintLines(TMemo& memo, TPrinter& printer);
