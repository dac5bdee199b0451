#pragma once
// Marks a text of the toolkit-free code for translation without translating
// it: the text stays English there, lupdate collects it under the context
// (the build's -tr-function-alias), and the window shows it through
// Translated(context, text) (qt/translations.h).

#define TRANSLATABLE(context, text) text
