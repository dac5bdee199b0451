#pragma once
// The Print command: the text area's lines, as it shows them, on the default
// printer in the text font, one printed line per shown line.

class TMemo;

void PrintLines(TMemo& memo);
