#pragma once
// What the window does once, while still hidden: the text font, the title and
// the start-up text, written mostly by clicking keys from code.

#include "qt/keylookup.h"

class QWidget;
class TextArea;

void RunStartup(QWidget& window, TextArea& memo, const KeyLookup& keys);
