#pragma once
// The text area breaks its lines with LF; files, recovery copies and the
// clipboard break them with CR LF, as Windows programs read them. These turn
// one into the other where text leaves the program or comes back to it.

#include <QString>

// Each LF as CR LF: the text as it leaves for other programs and files.
QString WithCrLf(const QString& text);

// Each CR LF, and a lone CR, as LF: a text that came back with every line
// break as CR LF (a file, a recovery copy), as the text area holds it.
QString WithLf(const QString& text);
