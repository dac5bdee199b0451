/*
 * Defines the shared text font's variables, unset until start-up fills them in.
 */
#include "qt/textfont.h"

QString TextFontName;
int TextFontSize = 0;
