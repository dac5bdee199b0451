#pragma once
// What the window does once, while still hidden: the text font, the title and
// the start-up text, written mostly by clicking keys from code.

class TForm1;

void RunStartup(TForm1& form);

// Adds the start-up notice to the end of the text, one piece at a time.
void AppendStartupNotice(TForm1& form);
