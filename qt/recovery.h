#pragma once
// At start: the text a program that ended without saving left behind, offered
// back before anything else.

#include <QString>

class DocumentFiles;
struct RecoveryCopy;

// Asks about each copy left behind, newest first, until one is restored;
// Discard deletes a copy. With a file named on the command line only copies
// of that file are offered; the others wait for a start without one. Damaged
// copies are reported. True when a text was restored.
bool OfferLeftText(DocumentFiles& document, const QString& commandLineFile);

// "Mirong ended without saving N characters of NAME at TIME. Restore them?"
QString RestoreQuestion(const RecoveryCopy& copy);
