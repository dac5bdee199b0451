#pragma once
// The program's texts in the user's language.

class QLocale;
class QString;

// Puts the program's own translation and Qt's (for its standard buttons and
// dialogs) in force for the locale's language, replacing any loaded before.
// A language without a translation leaves the English texts.
void InstallTranslations(const QLocale& locale);

// One of our texts in the user's language. Where the text is written down it
// is marked for lupdate with QT_TRANSLATE_NOOP(context, text) and the same
// context.
QString Translated(const char* context, const char* text);
