#pragma once
// What the window does once, while still hidden: the text font, the title and
// the start-up text, written mostly by clicking keys from code.

#include "qt/keylookup.h"

class QWidget;
class TMemo;

void RunStartup(QWidget& window, TMemo& memo, const KeyLookup& keys);
