#pragma once
// The program-wide text font: the family and point size of the text area,
// set at start-up and changed only by the font button.

#include <QString>

extern QString TextFontName;
extern int TextFontSize;
