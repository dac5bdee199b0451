#pragma once
// The question asked before changed text would be lost: save it, throw it
// away, or go back to it; and the one asked at start about text that a
// program which ended without saving left behind.

#include "core/document/document.h"
#include "qt/scopedanswer.h"

#include <QString>

// A modal box with Save, Discard and Cancel; closing the box is Cancel.
SaveAnswer AskSaveChanges(const QString& question);

// Tests answer the question instead of a user.
using ScopedSaveQuestionAnswer = ScopedAnswer<struct SaveQuestionSeam, SaveAnswer(const QString& question)>;

enum class RestoreAnswer { Restore, Discard };

// A modal box with Restore (the default) and "Delete them", which deletes
// the text left behind (Discard); it cannot be closed without an answer.
RestoreAnswer AskRestore(const QString& question);

using ScopedRestoreQuestionAnswer = ScopedAnswer<struct RestoreQuestionSeam, RestoreAnswer(const QString& question)>;

// A file that is not UTF-8 may still be opened as Windows-1252: the box
// says why it is not UTF-8 and offers that. True for "Open as Windows-1252".
bool AskOpenAsWindows1252(const QString& question);

using ScopedWindows1252Answer = ScopedAnswer<struct Windows1252QuestionSeam, bool(const QString& question)>;
