#pragma once
// Reading and saving the text files the editor works on. Text comes and goes
// here with every line break as CR LF; a file keeps its own encoding,
// byte-order mark and line-break style, which reading remembers so that saving
// can write them back.

#include "core/document/textcodec.h"
#include "qt/errors.h"

#include <QString>

struct TextFileContents {
    QString text; // every line break as CR LF
    TextFileFormat format;
};

// Reads UTF-8 (with or without a mark) or UTF-16 LE/BE (with a mark). Every
// CR LF, LF or lone CR becomes CR LF; the format remembers the first break
// found (LF when there is none). A file that is missing, a folder, not a
// regular file, unreadable, larger than kMaxTextFileBytes, not valid UTF-8 or
// UTF-16, or holding a NUL raises PlatformError with a message, ready for the
// user, that names the file; byte offsets in it are decimal and count from
// the first byte of the file, mark included (for bad UTF-8, the offset of the
// faulty sequence's first byte).
//
// A file without a mark in which most bytes at odd (or at even) offsets are
// NUL is refused as UTF-16 without a mark, with a message saying so.
TextFileContents ReadTextFile(const QString& path);

// What ReadTextFile raises for a file that is not valid UTF-8 (and has no
// UTF-16 mark): it may be text in Windows-1252, which ReadWindows1252File reads.
class NotUtf8Error : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// Reads the file as Windows-1252, what legacy Windows editors write, one
// character per byte; the same limits and NUL check as ReadTextFile. The
// format it returns is UTF-8 without a mark: the text is saved as UTF-8.
TextFileContents ReadWindows1252File(const QString& path);

// Saves the text's code units exactly, with each CR LF written in the format's
// line-break style; other CR and LF are written as they are. The file is
// replaced atomically: if anything fails the old file stays whole and
// PlatformError names the file and the system's reason. A text holding an
// unpaired surrogate cannot be encoded, so nothing is written and the message
// gives its line and column (both from 1, the column counting characters, a
// surrogate pair as one).
void WriteTextFile(const QString& path, const QString& textWithCrLf, const TextFileFormat& format);
