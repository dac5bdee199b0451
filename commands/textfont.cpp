/*
 * Holds the chosen text font, which the font dialog updates and printing reads by name.
 */
#include "commands/textfont.h"

QString TextFontName;
int TextFontSize = 0;
