#pragma once
// What the window does once, while still hidden: the text font, the title and
// the start-up text, written mostly by clicking keys from code.

#include "qt/keylookup.h"

class TForm;
class TextArea;

void RunStartup(TForm& form, TextArea& memo, const KeyLookup& keys);
